#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonItemUpgradeBasePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemUpgradeBasePart> = true;

// The item upgraded in the upgrade window, which the upgrade reply redraws.
class ProcessButtonItemUpgradeBasePart {
 public:
  int32_t itemupgradeOrgItemIndex = 0;
  // The upgrade reply: the choice is cleared and the window redrawn at the new level.
  void afterupgradeitem();
};
