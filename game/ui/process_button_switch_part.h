#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_core_part.h"

// The screen switch: every change of screen goes through `ChangeUI`, which tears the shown
// screen down, remembers it and builds the asked state.
class ProcessButtonSwitchPart {
 public:
  using UI_STATE = ProcessButtonCorePart::UI_STATE;

  // Seams.
  void ChangeUI(UI_STATE state, std::string actionvalue);
  void DelayChangeUI(UI_STATE state, float time, std::string actionvalue);
  void delayChangeUI(eng::ui::ObjectRef clicked, UI_STATE state, std::string actionvalue);
  void changeMenu(ProcessButtonCorePart::eMenuTap tab);
};
