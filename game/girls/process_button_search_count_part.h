#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonSearchCountPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonSearchCountPart> = true;

// The girl search's count and its count reward.
class ProcessButtonSearchCountPart {
 public:
  // Seams.
  void UpdateSearchCount(int32_t fromserver);
  void OnClickSearchCountReward();
};
