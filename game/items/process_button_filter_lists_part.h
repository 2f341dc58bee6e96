#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonFilterListsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonFilterListsPart> = true;

// The filter choice lists of the inventory's items and memory tabs.
class ProcessButtonFilterListsPart {
 public:
  // Whether the filter choice list of the items or the memory tab is open.
  bool isInvenItemFilter = false;
  bool isInvenMemoryFilter = false;
  // Each Filter press opens or closes its list; a choice stores the filter (values outside
  // the list's range are ignored) and rebuilds the tab.
  void ShowInvenItemFilter();
  void ShowInvenMemoryFilter();
  void SwitchItemFilter(int32_t filterType);
  void SwitchMemoryFilter(int32_t filterType);
  // Whether every found girl has the grade `checkGrade` (true when there is none).
  bool IsInventoryGirlSameGrade(int32_t checkGrade) const;
};
