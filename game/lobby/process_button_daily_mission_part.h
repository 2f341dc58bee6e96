#pragma once

#include <cstdint>

#include "game/lobby/daily_mission_icons.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDailyMissionPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDailyMissionPart> = true;

// The lobby's daily missions: the icon, its window and the day's mission rows (the boxes
// with the gauge and the paid package are their own parts).
class ProcessButtonDailyMissionPart : public DailyMissionIcons {
 public:
  // The daily mission window again, while the lobby's mission icon shows.
  void updatedailymission();
  // Adds today's mission rows of one pass to the list grid: 1 the claimable ones, 2 those
  // in progress, 3 those done; any other value lists every mission.
  void dailymissionitemadd(int32_t group);
  // The five free boxes again, without rebuilding the list.
  void updatedailymission_noSetScroll();
};
