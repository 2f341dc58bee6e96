#pragma once

#include <array>

#include "engine/core/clock.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"
#include "game/ui/screen_parts.h"

class ProcessButtonGirlsTicksPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlsTicksPart> = true;

// The girl screens' frame and once-a-second sections: the date gauge, the search prices
// and the automatic dates.
class ProcessButtonGirlsTicksPart {
 public:
  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order).
  void UpdateDateGauge(float dt);
  void UpdateSearchPrices(eng::Micros now);
  void TickAutoDate();
  ScreenParts dateParts;
  std::array<ScreenParts, 4> searchParts;
};
