#pragma once

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonChaosCubeBackPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonChaosCubeBackPart> = true;

// Where the diamond store's close leads when the chaos cube opened it.
class ProcessButtonChaosCubeBackPart {
 public:
  // Set when the diamond store was opened from the chaos cube; its close goes back there.
  bool setBackKeyChoasCube = false;
};
