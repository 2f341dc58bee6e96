#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonRewardReactionsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonRewardReactionsPart> = true;

// The controller's side of the reward reaction records: the growth package's reward
// sequence.
class ProcessButtonRewardReactionsPart {
 public:
  // Shows row `Gridindex` (from 1) of the growth package's rewards for package `item`: each
  // filled reward slot, with its fly-in 0.6 seconds after the one before.
  void ReactionGrowthPowerPackage(int32_t Gridindex, int32_t item);
};
