#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The numbers of the PvP result panels, from the points and ranks of the result reply.
namespace teambattle {

// "Result/Value": after points and the change; the ordinary league marks a gain with '+',
// the cross-server one shows the bare difference.
std::string PointsValueLabel(int64_t lastpoint, int64_t afterpoint, bool crossServer);
// The point change shown before the win or loss text.
std::string PointChange(int64_t lastpoint, int64_t afterpoint);

// Ranks are 0-based; a lower number is a better rank.
struct RankChange {
  enum class Kind { up, down, unchanged };
  Kind kind = Kind::unchanged;
  int64_t places = 0;
  std::string_view textKey;  // the text that follows the number (alone when unchanged)
};
RankChange RankChangeOf(int64_t lastRank, int64_t afterRank);

}  // namespace teambattle
