#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_fwd.h"

// The controller's side of the reward reaction records: the growth package's reward
// sequence and the list redraws those records ask for.
class ProcessButtonRewardReactionsPart {
 public:
  // Shows row `Gridindex` (from 1) of the growth package's rewards for package `item`: each
  // filled reward slot, with its fly-in 0.6 seconds after the one before.
  void ReactionGrowthPowerPackage(int32_t Gridindex, int32_t item);

  // Seam: the daily mission list redrawn where it is scrolled.
  void updatedailymission_noSetScroll();
};
