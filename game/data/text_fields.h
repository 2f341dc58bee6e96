#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one set of field and number readers for reply texts, table cells and the screens'
// own lists. They never throw and never read past the text.
//
// Numbers come in three strictnesses; pick the one whose refusals you need:
//   ReadInt32 / ReadInt64   the wire form: blanks (space, tab, CR, LF) around the number and
//                           one leading '+' are accepted ("+-5" is not); anything else that
//                           is not the decimal number itself is refused.
//   ReadBareInt32 / 64      only an optional '-' and digits, nothing around them.
//   ReadCanonicalInt64      only the text the number prints as: no '+', no leading zeros,
//                           no "-0".
// Each refuses the empty text, trailing garbage and a value outside its width.
namespace net {

// Calls fn(field) for every field of `text` split at `sep`, in order, without allocating;
// empty fields are kept and the empty text gives one.
template <class Fn>
void ForEachField(std::string_view text, char sep, Fn&& fn) {
  for (size_t start = 0;;) {
    const size_t at = text.find(sep, start);
    fn(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return;
    start = at + 1;
  }
}

// The fields of `ForEachField` as views into `text`.
std::vector<std::string_view> SplitView(std::string_view text, char sep);
// The same fields as owned texts, for callers that keep them past `text`.
std::vector<std::string> SplitCopy(std::string_view text, char sep);
// Field `index` of `text` split at `sep`, or the empty text.
std::string_view FieldAt(std::string_view text, size_t index, char sep);

// Whether two texts are equal, compared in place: fields are a few bytes long, which a plain
// loop compares faster than a library call for each.
inline bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

namespace detail {
// Up to nine digits after an optional '-' cannot overflow, so the bare numbers the server
// sends, most of what the replies hold, are summed up inline; false (and `out` untouched) for
// anything else, which the full reader then decides.
inline bool ReadShortDigits(std::string_view text, int32_t& out) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  if (p == end || end - p > 9) return false;
  int32_t value = 0;
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) return false;
    value = value * 10 + static_cast<int32_t>(digit);
  }
  out = negative ? -value : value;
  return true;
}
std::optional<int32_t> ReadWireInt32(std::string_view text);
std::optional<int64_t> ReadWireInt64(std::string_view text);
}  // namespace detail

inline std::optional<int32_t> ReadInt32(std::string_view text) {
  int32_t value = 0;
  if (detail::ReadShortDigits(text, value)) return value;
  return detail::ReadWireInt32(text);
}
inline std::optional<int64_t> ReadInt64(std::string_view text) {
  int32_t value = 0;
  if (detail::ReadShortDigits(text, value)) return value;
  return detail::ReadWireInt64(text);
}
std::optional<int32_t> ReadBareInt32(std::string_view text);
std::optional<int64_t> ReadBareInt64(std::string_view text);
std::optional<int64_t> ReadCanonicalInt64(std::string_view text);
// Decimal fractions in the wire form ("2.9", "-1", "1e3"; "inf" and "nan" as from_chars reads them).
std::optional<float> ReadFloat(std::string_view text);
std::optional<double> ReadDouble(std::string_view text);
// A flag as the server writes it: "True" or "False" in any letter case; nothing otherwise.
inline std::optional<bool> ReadBool(std::string_view text) {
  auto is = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
      if (c != word[i]) return false;
    }
    return true;
  };
  if (is("true")) return true;
  if (is("false")) return false;
  return std::nullopt;
}

// The wire-form readers with `fallback` for anything they refuse.
inline int32_t Int32Or(std::string_view text, int32_t fallback = 0) { return ReadInt32(text).value_or(fallback); }
inline int64_t Int64Or(std::string_view text, int64_t fallback = 0) { return ReadInt64(text).value_or(fallback); }

}  // namespace net
