#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/ui/process_button_fwd.h"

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

}  // namespace rankingevents
