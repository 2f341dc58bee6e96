#pragma once

#include <cstdint>

// What a friendship raise adds to the girl on the girl state screen: her stats as they were
// (friendship lowered by the raise) and as they are now give the gains her stat lines show.
namespace replies {

struct GirlStatSnapshot {
  double rich = 0, manner = 0, sexy = 0;
  int64_t defence = 0, totalDamage = 0;
};

struct GrowthGains {
  int64_t friendship = 0, rich = 0, manner = 0, sexy = 0, defence = 0, totalDamage = 0;
};

// The three stats truncated towards zero; a stat that did not grow shows 0, never less.
GrowthGains GirlGrowthGains(int32_t friendship, const GirlStatSnapshot& before, const GirlStatSnapshot& after);

}  // namespace replies
