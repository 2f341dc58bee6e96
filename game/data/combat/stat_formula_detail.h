#pragma once

#include <cstdint>
#include <string_view>

// The stat formula with the equipped items' total-stat-up passive value given, so that
// callers computing many girls read the equipped items once.
namespace combat {

double StatFormula(int64_t data, int32_t level, int32_t girlgrade, int32_t girlfriendship,
                   std::string_view skilldatas, int32_t addstatup, int32_t fooddata,
                   int32_t picnicSkillUp, int32_t multiTotalStatUp, std::string_view illustration,
                   int32_t setItemOption, int32_t accessorySkillRate,
                   int32_t equippedTotalStatUp);

// The equipped items' `totalstatup` passive value of the current player (0 without one).
int32_t EquippedTotalStatUp();

// A myth card's stat-up raises the base stat of the girl template's `type`: 1 sexy, 2 rich,
// 3 manner; any other type raises all three.
inline void AddMythStatup(int32_t type, int64_t myth, int64_t& rich, int64_t& manner, int64_t& sexy) {
  switch (type) {
    case 1: sexy += myth; break;
    case 2: rich += myth; break;
    case 3: manner += myth; break;
    default:
      rich += myth;
      manner += myth;
      sexy += myth;
  }
}

}  // namespace combat
