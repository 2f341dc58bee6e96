#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/screen_parts.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDailyMissionPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDailyMissionPart> = true;

// The lobby's daily missions: the icon, its window, the five boxes and the gauge that
// climbs to the day's points.
class ProcessButtonDailyMissionPart {
 public:
  eng::Handle<eng::Object> Menu_DailyMission, Menu_DailyMissionList;
  // Where the daily-mission gauge has climbed to.
  int32_t lastdailymissionpoint = 0;

  // Draws daily-mission box `box` ("Box1" to "Box5") as open, ready or taken; opens its rewards.
  void dailymissionboxOnOff(int32_t box, std::string name);
  void openDailymissionboxreward(int32_t box);
  // The daily mission window again, while the lobby's mission icon shows.
  void updatedailymission();
  // Adds today's mission rows of one pass to the list grid: 1 the claimable ones, 2 those
  // in progress, 3 those done; any other value lists every mission.
  void dailymissionitemadd(int32_t group);
  // The five free boxes again, without rebuilding the list.
  void updatedailymission_noSetScroll();
  // The paid package's five boxes and its purchase button.
  void updatedailymissionpackage();
  void OpenDailyMissionPackage();
  // `box` counts from 0.
  void SendDailyMissionPackage(int32_t box);
  void OpenDailymissionPackageReward(int32_t box);

  // Frame section: one gauge step every 20 ms while the window shows.
  void UpdateDailyMissionGauge(eng::Micros now);
  ScreenParts dailyMissionParts;
};
