#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The time windows of the ranking events, on the server clock (seconds counted like Unix
// time; see game/ui/time_text.h).
namespace eventwindows {

// A ranking event runs every day from its start hour to its end hour until its last day.
struct RankingEventWindow {
  // Seconds until the window changes: the end of the last day's window while running,
  // today's or tomorrow's start while not.
  int64_t remaining = 0;
  bool running = false;
  // The last day's window is over (the calendar date of the last day, not its day of the
  // month, so the same day number a month before does not end the event).
  bool ended = false;
};

// The window of `rankingevent` row `eventRow` with `rankingeventschedule` row
// `scheduleRow`; none when the rows do not hold readable hours and a readable last day.
std::optional<RankingEventWindow> RankingEvent(int32_t eventRow, int32_t scheduleRow, int64_t serverNow);

// The same from the hours and the last day themselves.
RankingEventWindow RankingEvent(int32_t startHour, int32_t endHour, int64_t lastDay, int64_t serverNow);

// The hot-time bonus of the setting `admin_RankingeventBuff` ('#'-fields: "1" for on,
// start, end, rate, "first,last" server numbers): active while on, `now` (on the clock the
// caller's screen reads) is at or after the start and before the end, and the server
// number lies in the range (both ends included). An empty setting, a field that cannot be
// read or no server number is not active.
struct BonusWindow {
  bool active = false;
  int64_t end = 0;
};
BonusWindow RankingEventBonus(std::string_view setting, int64_t now, std::optional<int64_t> serverNumber);

}  // namespace eventwindows
