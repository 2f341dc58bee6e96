#pragma once

#include "game/ui/process_button_core_part.h"

// The controller's per-frame work.
class ProcessButtonFramePart {
 public:
  // Seam: rebuilds the tutorial pointers of a screen for the current guide mission.
  void UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state);
  // Seam: stops the automatic battle.
  void offauto();
};
