#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/data/game_data_manager.h"
#include "game/events/running_events.h"
#include "game/ui/process_button_core_part.h"

// The ranking events 1 (main) to 10 (sub-events): each event's schedule grid, its three
// index fields on the controller, its lobby and reward states. Written once.
namespace rankingevents {

struct RankingEventEntry {
  int32_t number;
  GameDataManager::ScheduleGrid* grid;
  std::string RunningEvents::*scheduleRow;
  std::string RunningEvents::*templateIndex;
  std::string RunningEvents::*rewardIndex;
  ProcessButtonCorePart::UI_STATE lobby;
  ProcessButtonCorePart::UI_STATE reward;
};

// Events 1 to 10 in number order.
std::span<const RankingEventEntry> RankingEvents();
// The entry of event `number`; null outside 1 to 10.
const RankingEventEntry* FindRankingEvent(int32_t number);

// The first data row of `grid` whose start (column 1) <= now <= end (column 2) + 1 day,
// read from row 1 up to the first row whose column 0 is empty or absent (or the grid's last
// row). A row whose dates cannot be read never matches. `stoppedAt`, when given, becomes the
// last row read (0 when none was read).
std::optional<int32_t> ScanSchedule(const GameDataManager::ScheduleGrid& grid, int64_t now,
                                    int32_t* stoppedAt = nullptr);

// "PB_TEXT_EVENTPERIOD" start month "PB_TEXT_MONTH" start day "PB_TEXT_FROMDAY" end month
// "PB_TEXT_MONTH" end day "PB_TEXT_DAY", no separators; empty when a date cannot be read.
std::string PeriodText(const GameDataManager::ScheduleGrid& grid, int32_t row);

// Which server-dimension event (8, 9 or 10) runs on the server clock `now`; none on a day
// that belongs to no event. From the late cycle date on, Monday and Tuesday are event 8's,
// Wednesday and Thursday event 9's, Friday and Saturday event 10's; before it Monday,
// Tuesday and Wednesday one each.
std::optional<int32_t> DimensionEventOfDay(int64_t now);

}  // namespace rankingevents
