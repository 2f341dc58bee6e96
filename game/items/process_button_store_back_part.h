#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonStoreBackPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonStoreBackPart> = true;

// The stores' ways into the item screens: the cube discount offers, and the store closes that
// lead back to the chaos cube or to a girl's accessories.
class ProcessButtonStoreBackPart {
 public:
  // Set by the accessory slot screen's shop button, so the summon store leads back to that girl.
  bool gotoLast_Accessory = false;
  // Set when the diamond store was opened from the chaos cube; its close goes back there.
  bool setBackKeyChoasCube = false;
  // The cube discount the server names (`_`-separated, the recipe kind and link at 2 and 3):
  // kept, and the recipe it names opened; nothing for an empty text or a recipe not found.
  void UpdateCubeDiscount(std::string data);
};
