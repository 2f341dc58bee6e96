#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/boss/boss_roster.h"

// The one punch's selection list and its power texts: the strongest girls of grade 7 and
// up by the sum of their base stats, of which the player picks the one who strikes once.
namespace bossbattle {

inline constexpr int32_t kOnePunchMinGrade = 7;
inline constexpr size_t kOnePunchListSize = 30;

// One owned girl as the selection reads her row.
struct OnePunchCandidate {
  int32_t girlId = 0;
  int32_t index = 0;  // inventory index
  int32_t grade = 0;
  int32_t type = 0;
  std::array<int64_t, 3> stats{};  // rich, manner, sexy base values
  int64_t myth = 0;
  int32_t teamBuffKinds = 0;
};

// (power, inventory index), strongest first: girls of grade 7 and up, keyed by the first
// free power from their stat sum, limited per girl id on team buffs, at most 30.
std::vector<std::pair<int64_t, int32_t>> OnePunchList(const std::vector<OnePunchCandidate>& girls, int32_t teamBuffLimit);

// The power text of list position `index`: "0" past the end; the damage with its bonus,
// in colour when her group has a power-up material, red with the powered damage.
std::string GetGirlPower(const Team& team, int32_t index, bool hasMaterial);

}  // namespace bossbattle
