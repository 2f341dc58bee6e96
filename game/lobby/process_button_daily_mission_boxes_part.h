#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "game/ui/process_button_access.h"
#include "game/ui/screen_parts.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDailyMissionBoxesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDailyMissionBoxesPart> = true;

// The daily mission window's five boxes and the gauge that climbs to the day's points.
class ProcessButtonDailyMissionBoxesPart {
 public:
  // Where the daily-mission gauge has climbed to.
  int32_t lastdailymissionpoint = 0;

  // Draws daily-mission box `box` ("Box1" to "Box5") as open, ready or taken; opens its rewards.
  void dailymissionboxOnOff(int32_t box, std::string name);
  void openDailymissionboxreward(int32_t box);

  // Frame section: one gauge step every 20 ms while the window shows.
  void UpdateDailyMissionGauge(eng::Micros now);
  ScreenParts dailyMissionParts;
};
