#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/ui/process_button_access.h"

// What the ranking-event screens share besides the event table.
namespace rankingevents {

// The main schedule scan on the clock `now`: on a match the main event's index fields are
// set and the period text returned; without one nothing changes and the text is empty.
std::string ApplyMainSchedule(ProcessButton& ui, int64_t now);
// Whether the main event has an all-server ranking that is open at `now`: its flag is set
// and the server's start date plus the open term of `eventTotal` has passed.
bool AllServerTermPassed(const ProcessButton& ui, int64_t now);
// Whether one of the event store's three buy counts is 1 or more.
bool AnyStoreBuyCount();
// Copies the data rows of a schedule grid into `to` (which the caller has cleared).
void CopySchedule(const GameDataManager::ScheduleGrid& from, GameDataManager::ScheduleGrid& to);
// The lobby template of an event ("EventMenu/" + its `prefab_lobby`, or "EventMenu/EventContents"
// without an event or with a name that is no content key); `prefab` gets the name used.
eng::Object* OpenLobbyTemplate(ProcessButton& ui, const std::string& eventIndex, std::string* prefab);
// The cell of `rankingevent` row `index` (a decimal text) in `column`, as the table's look-up
// gives it; empty for an empty or unreadable index.
std::string EventCell(const std::string& index, GameDataManager::rankingevent_ column);

// Where a hit count stands in a theme's stage table ("Event4" to "Event8"): `stage` is the
// current stage from 0 (the stage count when the total is reached), `before` the hits of the
// stages before it, `size` its size (0 past the last stage). None for other themes.
struct ThemeStage {
  int32_t stage = 0, stages = 0;
  int64_t before = 0, size = 0;
};
std::optional<ThemeStage> FindThemeStage(std::string_view theme, int64_t hits);
// The size of stage `stage` (from 0) of a theme; 0 outside its table.
int64_t ThemeStageSize(std::string_view theme, int32_t stage);

}  // namespace rankingevents
