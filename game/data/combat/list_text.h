#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading the '*', '_', '#' and '&' separated lists that skills, passives and debuffs
// travel in. Pieces are views into the caller's text.
namespace combat_text {

// Every piece between separators, empty pieces included ("" gives one empty piece).
std::vector<std::string_view> Split(std::string_view text, char sep);

// Calls fn(piece, position) for every piece, without allocating.
template <class Fn>
void ForEachPiece(std::string_view text, char sep, Fn&& fn) {
  size_t pos = 0;
  int index = 0;
  while (true) {
    const size_t end = text.find(sep, pos);
    fn(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos),
       index++);
    if (end == std::string_view::npos) return;
    pos = end + 1;
  }
}

// A whole number as the server writes it (surrounding blanks and a sign allowed);
// nothing when the text is not a number that fits 32 (or 64) bits.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
// A decimal number ("2.9", "-1", "1e3"); nothing when the text is not one.
std::optional<double> ParseDouble(std::string_view text);

inline int32_t IntOr(std::string_view text, int32_t fallback) {
  return ParseInt(text).value_or(fallback);
}

// An empty text or "0": the lists' marks for "no skill here".
inline bool IsEmptyOrZero(std::string_view text) { return text.empty() || text == "0"; }

}  // namespace combat_text
