#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonItemUpgradeChoicePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemUpgradeChoicePart> = true;

// The item-upgrade selection: the items chosen as material and the keys the window offers.
class ProcessButtonItemUpgradeChoicePart {
 public:
  std::vector<int64_t> ItemUpgradeVictimList, upgradeItemGridList;
  // Opens the upgrade window for the item (bound by name from the item rows).
  void OpenItemUpgradeWindow(int32_t uniqueIndex);
  // The upgrade's last check: a grade-7 base at its cap is refused with a message; otherwise
  // the request goes (the upgrade window's part).
  void ItemUpgradeSelect();
};
