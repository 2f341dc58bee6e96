#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonFramePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonFramePart> = true;

// The controller's per-frame work and its once-a-second tick over the open screens.
// Periodic jobs compare their next-run stamps (core part) with the device clock and
// re-arm only when they ran; a job whose screen is closed does not run, so it runs at
// once when the screen opens again.
class ProcessButtonFramePart {
 public:
  // One frame of the controller: the sections of `FrameSections()` in their order, then
  // `updateforsec` when `secondcheck` has passed.
  void UpdateFrame();
  // The once-a-second pass: the sections of `SecondSections()` in their order (every
  // count-down of the open screens, the expiry requests and the automatic dates). Sections
  // of closed screens cost nothing.
  void updateforsec();
  // Rebuilds the tutorial markers of a screen for the current guide mission.
  void UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state);

  // The reward fly-ins' section: drops the oldest one past its life.
  void UpdateRewardFlyIns(eng::Micros now);
};
