/*
 * Splits texts into fields and turns field texts into numbers, reporting a refusal as an empty
 * optional. The number readers here all end in ReadBare, which must consume the whole text; the
 * wire forms pass through ReadWire first, which strips what from_chars would reject. SplitView and
 * FieldAt return views into the caller's text, which must outlive them.
 */
#include "game/data/text_fields.h"

#include <charconv>
#include <system_error>

namespace net {

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  // A text of blanks alone would otherwise reach substr with npos as its start, which throws.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

template <typename T>
std::optional<T> ReadBare(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first byte it cannot use, so "12x" gives 12 without an error and only
  // the ptr check refuses it.
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// from_chars takes no leading '+', which the server's number texts may carry.
template <typename T>
std::optional<T> ReadWire(std::string_view text) {
  text = Trim(text);
  // The '+' goes only when something other than '-' follows: "+5" becomes "5", while "+-5" keeps
  // its '+' and from_chars refuses it.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  return ReadBare<T>(text);
}

}  // namespace

std::vector<std::string_view> SplitView(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  ForEachField(text, sep, [&](std::string_view field) { out.push_back(field); });
  return out;
}

std::vector<std::string> SplitCopy(std::string_view text, char sep) {
  std::vector<std::string> out;
  ForEachField(text, sep, [&](std::string_view field) { out.emplace_back(field); });
  return out;
}

std::string_view FieldAt(std::string_view text, size_t index, char sep) {
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    const size_t at = text.find(sep, start);
    if (at == std::string_view::npos) return {};
    start = at + 1;
  }
  const size_t end = text.find(sep, start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::optional<int32_t> detail::ReadWireInt32(std::string_view text) { return ReadWire<int32_t>(text); }
std::optional<int64_t> detail::ReadWireInt64(std::string_view text) { return ReadWire<int64_t>(text); }
std::optional<float> ReadFloat(std::string_view text) { return ReadWire<float>(text); }
std::optional<double> ReadDouble(std::string_view text) { return ReadWire<double>(text); }
std::optional<int32_t> ReadBareInt32(std::string_view text) { return ReadBare<int32_t>(text); }
std::optional<int64_t> ReadBareInt64(std::string_view text) { return ReadBare<int64_t>(text); }

std::optional<int64_t> ReadCanonicalInt64(std::string_view text) {
  const std::optional<int64_t> value = ReadBare<int64_t>(text);
  // Printing the value back exposes other spellings: "007" prints as "7" and "-0" as "0", so
  // neither matches.
  if (!value || std::to_string(*value) != text) return std::nullopt;
  return value;
}

}  // namespace net
