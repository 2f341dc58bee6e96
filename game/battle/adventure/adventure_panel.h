#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/team/pvp_roster.h"

// What the adventure's girl panel and result panel show, worked out apart from the screen.
namespace adventure {

// The girl panel of one fighter: a monster (id above 1000) is the monster table's picture
// and name, grade "4", three stats of 0 and no level; a girl is her table row.
struct PanelFacts {
  bool monster = false;
  std::string picture;  // monster: "mopmini_0" + picture number
  std::string name;     // a girl's level follows it (" +n") when above 1
  std::string grade;
  std::array<std::string, 3> stats;  // rich, manner, sexy cells
};
PanelFacts PanelOf(const teambattle::GirlObject& girl);

// The clothes overlays 01, 02 and 03 for a side, kind and step; nullopt leaves them as
// they are (a grade "7" girl at steps 2 and 3, and any step outside 1 to 3). The third
// entry is nullopt where the side has no such layer.
using Overlays = std::array<std::optional<bool>, 3>;
std::optional<Overlays> ClothesOverlays(bool mine, bool monster, std::string_view grade, int32_t nudestep);

// The seven numbers of a finish reply's rewards field ('#'-separated); empty reads as
// zeros; a field that does not read is logged and reads as zeros.
struct Rewards {
  int64_t addpiece = 0, addstone = 0;
  int32_t adventureid = 0;
  int32_t firstrewardtype = 0;
  int64_t firstrewardvalue = 0;
  int32_t addrewardtype = 0;
  int64_t addrewardvalue = 0;
};
Rewards ReadRewards(std::string_view field);

// One row of the result's reward grid.
enum class RewardRowKind { piece, firstClear, extra, stone };
struct RewardRow {
  RewardRowKind kind;
  bool secondIcon;  // "Icon2" rather than "Icon"
  int64_t amount;
  int32_t goodsType;  // the reward kind of first-clear and extra rows
};
std::vector<RewardRow> RewardRowsOf(const Rewards& r);

// The talk lines and the draw each takes from the battle's generator: [0, n) of `Range`.
enum class TalkKind { hit, criticalHit, behitCritical, behit };
int32_t TalkDraws(TalkKind kind);
// The text key of line `draw` (0 to TalkDraws - 1); the first line for a draw outside.
std::string_view TalkKey(TalkKind kind, int32_t draw);

}  // namespace adventure
