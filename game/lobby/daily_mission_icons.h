#pragma once

#include "engine/core/handle.h"

class ProcessButton;

// The lobby's daily-mission icon and its window, apart from the daily-mission parts: many
// screens show, hide or mark them, and none of those needs the missions themselves.
struct DailyMissionIcons {
  eng::Handle<eng::Object> Menu_DailyMission, Menu_DailyMissionList;
};

// The controller's daily-mission icon and window (held by the daily-mission part).
DailyMissionIcons& DailyMissionIconsOf(ProcessButton& ui);
