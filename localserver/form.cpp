/*
 * Reads and writes URL-encoded form bodies and holds two small parsers, for whole numbers and for
 * separated lists. ParseUrlEncodedForm cuts at '&' and '=' first and decodes afterwards, so an
 * escaped separator stays part of its name or value.
 */
#include "localserver/form.h"

#include <charconv>

namespace localserver {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // "%4" at the end has i + 2 equal to the size and is refused; "%41" just fits and gives 'A'.
      if (i + 2 >= text.size()) return std::nullopt;
      const int hi = HexValue(text[i + 1]);
      const int lo = HexValue(text[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

void Encode(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    // Unsigned, because a negative char would index kHex out of range below. A space becomes
    // "%20", which Decode reads as well as '+'.
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
        u == '_' || u == '.' || u == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
}

}  // namespace

std::optional<FormFields> ParseUrlEncodedForm(std::string_view body) {
  FormFields fields;
  while (!body.empty()) {
    const size_t amp = body.find('&');
    const std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
    // Skips the gaps in "a=1&&b=2". A pair without '=' is kept with an empty value.
    if (pair.empty()) continue;
    const size_t eq = pair.find('=');
    auto name = Decode(pair.substr(0, eq));
    auto value = Decode(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1));
    if (!name || !value) return std::nullopt;
    fields.push_back({std::move(*name), std::move(*value)});
  }
  return fields;
}

std::string EncodeUrlEncodedForm(const FormFields& fields) {
  std::string out;
  for (const auto& f : fields) {
    if (!out.empty()) out += '&';
    Encode(f.name, out);
    out += '=';
    Encode(f.value, out);
  }
  return out;
}

std::optional<long long> ParseWholeNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  // from_chars takes no leading '+' or space and reports overflow as an error; the end test
  // refuses "12a".
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The parts point into `text` and are valid only as long as its characters are. "a," gives "a" and
// "".
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  for (size_t at = 0;;) {
    const size_t end = text.find(separator, at);
    out.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return out;
    at = end + 1;
  }
}

}  // namespace localserver
