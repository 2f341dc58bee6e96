#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonLobbyBannerPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonLobbyBannerPart> = true;

// The lobby's event banner title and the purchase icon's shine.
class ProcessButtonLobbyBannerPart {
 public:
  // The event banner's title from the running ranking event's row.
  void SetEventName();
  // The purchase icon's shine, started `delay` seconds on.
  eng::Routine delayplayFX(float delay, int32_t position, eng::ui::ObjectRef fx, std::string grid);
};
