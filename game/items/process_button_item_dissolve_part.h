#pragma once

#include "engine/core/routine.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonItemDissolvePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemDissolvePart> = true;

// The item dissolve's request guard: one dissolve at a time.
class ProcessButtonItemDissolvePart {
 public:
  // Set while a dissolve request is on its way; a screen switch by button clears it.
  bool sendingItemDissolve = false;
  // A routine, not yet started: clears `sendingItemDissolve` after 0.5 s.
  eng::Routine delaySendingDissolveFlagChange();
};
