#pragma once

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonAutoDateSwitchPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAutoDateSwitchPart> = true;

// The automatic dates' switch and their one-off run.
class ProcessButtonAutoDateSwitchPart {
 public:
  // Seams.
  void onclickautodateOnce();
  void onclickautodate();
};
