#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/text_fields.h"

// Reading the '*', '_', '#' and '&' separated lists that skills, passives and debuffs
// travel in. Pieces are views into the caller's text.
namespace combat_text {

// Every piece between separators, empty pieces included ("" gives one empty piece).
inline std::vector<std::string_view> Split(std::string_view text, char sep) { return net::SplitView(text, sep); }

// Calls fn(piece, position) for every piece, without allocating.
template <class Fn>
void ForEachPiece(std::string_view text, char sep, Fn&& fn) {
  int index = 0;
  net::ForEachField(text, sep, [&](std::string_view piece) { fn(piece, index++); });
}

// The toolkit's wire-form readers (game/data/text_fields.h) under the names the battle
// code reads: nothing when the text is not a number that fits.
inline std::optional<int32_t> ParseInt(std::string_view text) { return net::ReadInt32(text); }
inline std::optional<int64_t> ParseLong(std::string_view text) { return net::ReadInt64(text); }
inline std::optional<double> ParseDouble(std::string_view text) { return net::ReadDouble(text); }
inline int32_t IntOr(std::string_view text, int32_t fallback) { return net::Int32Or(text, fallback); }

// An empty text or "0": the lists' marks for "no skill here".
inline bool IsEmptyOrZero(std::string_view text) { return text.empty() || text == "0"; }

}  // namespace combat_text
