/*
 * Ties the number of a ranking event to its schedule grid, its controller fields and its two
 * screen states, and answers date questions about those schedules. Callers get an entry by number,
 * then hand its grid to the schedule scan with a clock value; the row that comes back can be
 * passed on to build the period text. The scan and the text both parse the same start and end
 * columns, so a row with an unreadable date gives neither a match nor a text. The choice among
 * events 8, 9 and 10 uses no grid, just the weekday and a fixed changeover date.
 */
#include "game/events/ranking_event_table.h"

#include <array>

#include "engine/core/log.h"
#include "game/client/text_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/ui/time_text.h"

namespace rankingevents {

namespace {

using P = RunningEvents;
using S = ProcessButtonCorePart::UI_STATE;
using G = GameDataManager;
using Col = GameDataManager::rankingeventschdule_;

// In seconds, the unit of the parsed dates and of `now`; the scan adds it to a row's end.
constexpr int64_t kDay = 86400;

// Must stay in number order without gaps, because the lookup takes slot number - 1 and never
// compares the number field. The fields are member pointers, so one row serves whichever
// controller object it is applied to. Event 6 keeps its reward index in a guild field, unlike the
// others.
const std::array<RankingEventEntry, 10> kEvents{{
    {1, &G::rankingeventschedule, &P::rankingeventschduleindex, &P::rankingeventindex, &P::rankingEventReward,
     S::rankingevent, S::rankingeventreward},
    {2, &G::rankingeventschedule2, &P::rankingeventschduleindex2, &P::rankingeventindex2, &P::rankingEventReward2,
     S::rankingevent2, S::rankingeventreward2},
    {3, &G::rankingeventschedule3, &P::rankingeventschduleindex3, &P::rankingeventindex3, &P::rankingEventReward3,
     S::rankingevent3, S::rankingeventreward3},
    {4, &G::rankingeventschedule4, &P::rankingeventschduleindex4, &P::rankingeventindex4, &P::rankingEventReward4,
     S::rankingevent4, S::rankingeventreward4},
    {5, &G::rankingeventschedule5, &P::rankingeventschduleindex5, &P::rankingeventindex5, &P::rankingEventReward5,
     S::rankingevent5, S::rankingeventreward5},
    {6, &G::rankingeventschedule6, &P::rankingeventschduleindex6, &P::rankingeventindex6,
     &P::rankingEventGuildReward6, S::rankingevent6, S::rankingeventreward6},
    {7, &G::rankingeventschedule7, &P::rankingeventschduleindex7, &P::rankingeventindex7, &P::rankingEventReward7,
     S::rankingevent7, S::rankingeventreward7},
    {8, &G::rankingeventschedule8, &P::rankingeventschduleindex8, &P::rankingeventindex8, &P::rankingEventReward8,
     S::rankingevent8, S::rankingeventreward8},
    {9, &G::rankingeventschedule9, &P::rankingeventschduleindex9, &P::rankingeventindex9, &P::rankingEventReward9,
     S::rankingevent9, S::rankingeventreward9},
    {10, &G::rankingeventschedule10, &P::rankingeventschduleindex10, &P::rankingeventindex10,
     &P::rankingEventReward10, S::rankingevent10, S::rankingeventreward10},
}};

struct Civil {
  int month;
  int day;
};

// Month and day of a moment (seconds counted like Unix time, no zone).
Civil CivilOf(int64_t seconds) {
  const std::string date = devicetime::DateText(seconds);  // yyyy-MM-dd
  // Cuts by fixed position: "2019-12-22" gives "12" at 5 and "22" at 8. Going through integers
  // drops a leading zero, so "03" prints as 3.
  return {net::Int32Or(date.substr(5, 2)), net::Int32Or(date.substr(8, 2))};
}

}  // namespace

std::span<const RankingEventEntry> RankingEvents() { return kEvents; }

const RankingEventEntry* FindRankingEvent(int32_t number) {
  // Checked before the cast, since 0 or a negative number would turn into a huge index. Number 1
  // reads slot 0 and 10 reads slot 9.
  if (number < 1 || number > static_cast<int32_t>(kEvents.size())) return nullptr;
  return &kEvents[static_cast<size_t>(number - 1)];
}

std::optional<int32_t> ScanSchedule(const GameDataManager::ScheduleGrid& grid, int64_t now, int32_t* stoppedAt) {
  if (stoppedAt != nullptr) *stoppedAt = 0;
  for (int32_t row = 1; row < grid.Rows(); ++row) {
    if (grid(row, Col::index).empty()) break;
    // Noted before the dates are parsed, so a row with unreadable dates still counts as read.
    if (stoppedAt != nullptr) *stoppedAt = row;
    const auto start = devicetime::Parse(grid(row, Col::startdate));
    const auto end = devicetime::Parse(grid(row, Col::enddate));
    if (!start || !end) {
      eng::log_warning("ranking event: {} row {} has no readable period", grid.Name(), row);
      continue;
    }
    // Both ends are inclusive: an end of 2019-12-22 00:00 matches up to and including 2019-12-23
    // 00:00. Where periods overlap, the upper row wins.
    if (*start <= now && now <= *end + kDay) return row;
  }
  return std::nullopt;
}

std::string PeriodText(const GameDataManager::ScheduleGrid& grid, int32_t row) {
  const auto start = devicetime::Parse(grid(row, Col::startdate));
  const auto end = devicetime::Parse(grid(row, Col::enddate));
  if (!start || !end) return {};
  const Civil s = CivilOf(*start), e = CivilOf(*end);
  TextManager& text = TextManager::Instance();
  return text.GetString("PB_TEXT_EVENTPERIOD") + std::to_string(s.month) + text.GetString("PB_TEXT_MONTH") +
         std::to_string(s.day) + text.GetString("PB_TEXT_FROMDAY") + std::to_string(e.month) +
         text.GetString("PB_TEXT_MONTH") + std::to_string(e.day) + text.GetString("PB_TEXT_DAY");
}

std::optional<int32_t> DimensionEventOfDay(int64_t now) {
  const int32_t weekday = timetext::Weekday(now);
  // Strictly later, so the exact changeover moment still follows the earlier cycle.
  const bool late = now > devicetime::FromCivil(2019, 12, 22);
  if (late) {
    if (weekday == 1 || weekday == 2) return 8;
    if (weekday == 3 || weekday == 4) return 9;
    if (weekday == 5 || weekday == 6) return 10;
    return std::nullopt;
  }
  // Weekday 1 gives 8, 2 gives 9 and 3 gives 10.
  if (weekday >= 1 && weekday <= 3) return 7 + weekday;
  return std::nullopt;
}

}  // namespace rankingevents
