#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"
#include "game/ui/screen_parts.h"

class ProcessButtonEventTicksPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventTicksPart> = true;

// The once-a-second refreshes of the ranking and period event screens and the lobby's event
// banner.
class ProcessButtonEventTicksPart {
 public:
  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order);
  // the ranking ones read the server clock, as does the lobby's event banner.
  void TickRankingEvent(int64_t serverNow);
  void TickRankingEventPlay(int64_t serverNow);
  void TickPeriodEvent(int64_t serverNow);
  void TickLobbyBanner(int64_t serverNow);
  ScreenParts rankingParts, rankingPlayParts, bannerParts;
};
