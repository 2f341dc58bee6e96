#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"
#include "game/ui/screen_parts.h"

class ProcessButtonLobbyBannerPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonLobbyBannerPart> = true;

// The lobby's event banner.
class ProcessButtonLobbyBannerPart {
 public:
  // Once-a-second section (game/ui/frame_sections.cpp): the lobby's event banner, on the
  // server clock.
  void TickLobbyBanner(int64_t serverNow);
  ScreenParts bannerParts;
};
