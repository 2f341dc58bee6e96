#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonChaosCubeBackPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonChaosCubeBackPart> = true;

// The store's ways into the chaos cube: its discount offers, and the diamond store's close
// when the chaos cube opened it.
class ProcessButtonChaosCubeBackPart {
 public:
  // Set when the diamond store was opened from the chaos cube; its close goes back there.
  bool setBackKeyChoasCube = false;
  // The cube discount the server names (`_`-separated, the recipe kind and link at 2 and 3):
  // kept, and the recipe it names opened; nothing for an empty text or a recipe not found.
  void UpdateCubeDiscount(std::string data);
};
