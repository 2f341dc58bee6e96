#pragma once

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonEventCountPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventCountPart> = true;

// The ranking event's count popup (in `UseCountCheck`).
class ProcessButtonEventCountPart {
 public:
  // The ranking event's count: the first owned event item, used n times or all four at once.
  void ClickEventCountAll();
  void EventCountUse();
  void EventCountUseAll();
  // The event count's Back: closes without a sound.
  void CloseEventCount();
};
