/*
 * Checks time and text functions with fixed inputs: no fixture, clock or screen is involved, and
 * the current time is passed in as an argument. Tables of cases sit on the boundaries where a
 * result changes, such as the exact start or end of a window. Times are whole seconds, mostly
 * built from civil dates, so the expected differences can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/data/player/device_time.h"
#include "game/events/event_windows.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/time_text.h"

namespace {

using timetext::Form;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;

using devicetime::FromCivil;

// The forms differ in padding and in what they drop: `clock` leaves out whole days, so 99 h (4
// days and 3 h) starts with 03, and `shortForm` leaves out the hours, so 1:01:05 reads 01:05. A
// passed time counts as zero in all five.
TEST(TimeText, EveryFormAtItsBoundaries) {
  struct Case {
    const char* name;
    int64_t seconds;
    const char *plain, *padded, *longHours, *clock, *shortForm;
  } cases[] = {
      {"nothing left", 0, "0:0:0", "00:00:00", "00:00:00", "00:00:00", "00:00"},
      {"59 s", 59, "0:0:59", "00:00:59", "00:00:59", "00:00:59", "00:59"},
      {"an hour and a bit", kHour + 65, "1:1:5", "01:01:05", "01:01:05", "01:01:05", "01:05"},
      {"99 h", 99 * kHour + 59 * 60 + 59, "99:59:59", "99:59:59", "99:59:59", "03:59:59", "59:59"},
      {"100 h", 100 * kHour, "100:0:0", "100:00:00", "100:00:00", "04:00:00", "00:00"},
      {"over a day", kDay + 2 * kHour + 3 * 60 + 4, "26:3:4", "26:03:04", "26:03:04", "02:03:04", "03:04"},
      {"passed", -5, "0:0:0", "00:00:00", "00:00:00", "00:00:00", "00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(timetext::Format(c.seconds, Form::plain), c.plain) << c.name;
    EXPECT_EQ(timetext::Format(c.seconds, Form::padded), c.padded) << c.name;
    EXPECT_EQ(timetext::Format(c.seconds, Form::longHours), c.longHours) << c.name;
    EXPECT_EQ(timetext::Format(c.seconds, Form::clock), c.clock) << c.name;
    EXPECT_EQ(timetext::Format(c.seconds, Form::shortForm), c.shortForm) << c.name;
  }
  // Whole days round down, so one second short of a day gives 0, and negative time gives 0 rather
  // than -1.
  EXPECT_EQ(timetext::WholeDays(kDay - 1), 0);
  EXPECT_EQ(timetext::WholeDays(3 * kDay + 5), 3);
  EXPECT_EQ(timetext::WholeDays(-kDay), 0);
}

// Weekdays count from Sunday as 0. The last row is an hour before 1970, at -3600 s: a truncating
// division by 86400 would give day 0, a Thursday, while the right day is -1, a Wednesday.
TEST(TimeText, WeekdaysAndDayStartsAroundMidnight) {
  struct Case {
    int64_t at;
    int32_t weekday;
    int64_t dayStart;
  } cases[] = {
      {FromCivil(2026, 1, 1), 4, FromCivil(2026, 1, 1)},                     // a Thursday at 00:00
      {FromCivil(2026, 1, 3, 23, 59, 59), 6, FromCivil(2026, 1, 3)},         // Saturday's last second
      {FromCivil(2026, 1, 4), 0, FromCivil(2026, 1, 4)},                     // Sunday
      {FromCivil(1969, 12, 31, 23, 0, 0), 3, FromCivil(1969, 12, 31)},       // before 1970
  };
  for (const Case& c : cases) {
    EXPECT_EQ(timetext::Weekday(c.at), c.weekday) << devicetime::DateText(c.at);
    EXPECT_EQ(timetext::StartOfDay(c.at), c.dayStart) << devicetime::DateText(c.at);
  }
}

// The start hour belongs to the window and the end hour does not: at 22:00 the wait for 10:00 is
// 12 h. Inside, the remaining time runs to the close of the last day, so 12:00 on the 15th leaves
// 5 days and 10 h. Outside, it runs to the next 10:00, even once the event has ended.
TEST(RankingEventWindow, BeforeInsideAfterAndOnTheLastDay) {
  // The event runs 10:00 to 22:00 each day until 2026-03-20.
  const int64_t last = FromCivil(2026, 3, 20);
  struct Case {
    const char* name;
    int64_t now;
    int64_t remaining;
    bool running, ended;
  } cases[] = {
      {"before today's window", FromCivil(2026, 3, 15, 9, 30), 30 * 60, false, false},
      {"inside the window", FromCivil(2026, 3, 15, 12, 0), last + 22 * kHour - FromCivil(2026, 3, 15, 12, 0), true, false},
      {"at the start hour", FromCivil(2026, 3, 15, 10, 0), last + 22 * kHour - FromCivil(2026, 3, 15, 10, 0), true, false},
      {"after the window", FromCivil(2026, 3, 15, 23, 30), 10 * kHour + 30 * 60, false, false},
      {"at the end hour", FromCivil(2026, 3, 15, 22, 0), 12 * kHour, false, false},
      {"the last day, inside", FromCivil(2026, 3, 20, 21, 0), kHour, true, false},
      {"the last day, after", FromCivil(2026, 3, 20, 23, 30), 10 * kHour + 30 * 60, false, true},
      {"the same day number a month before", FromCivil(2026, 2, 20, 23, 30), 10 * kHour + 30 * 60, false, false},
  };
  for (const Case& c : cases) {
    const eventwindows::RankingEventWindow window = eventwindows::RankingEvent(10, 22, last, c.now);
    EXPECT_EQ(window.remaining, c.remaining) << c.name;
    EXPECT_EQ(window.running, c.running) << c.name;
    EXPECT_EQ(window.ended, c.ended) << c.name;
  }
}

// The start second and both ends of the server range count as inside; the end second does not. A
// setting that is empty, lacks its range or has an unreadable date gives an inactive window.
TEST(RankingEventWindow, BonusOnlyInsideItsDatesAndServerRange) {
  const std::string on = "1#2026-03-15 10:00:00#2026-03-15 12:00:00#20#3,5";
  const int64_t inside = FromCivil(2026, 3, 15, 11, 0);
  struct Case {
    const char* name;
    std::string setting;
    int64_t now;
    std::optional<int64_t> server;
    bool active;
  } cases[] = {
      {"inside, first server", on, inside, 3, true},
      {"inside, last server", on, inside, 5, true},
      {"server below the range", on, inside, 2, false},
      {"server above the range", on, inside, 6, false},
      {"no server number", on, inside, std::nullopt, false},
      {"at the start", on, FromCivil(2026, 3, 15, 10, 0), 4, true},
      {"at the end", on, FromCivil(2026, 3, 15, 12, 0), 4, false},
      {"before the start", on, FromCivil(2026, 3, 15, 9, 59, 59), 4, false},
      {"switched off", "0#2026-03-15 10:00:00#2026-03-15 12:00:00#20#3,5", inside, 4, false},
      {"empty setting", "", inside, 4, false},
      {"unreadable date", "1#soon#2026-03-15 12:00:00#20#3,5", inside, 4, false},
      {"no range", "1#2026-03-15 10:00:00#2026-03-15 12:00:00#20", inside, 4, false},
  };
  for (const Case& c : cases) {
    const eventwindows::BonusWindow bonus = eventwindows::RankingEventBonus(c.setting, c.now, c.server);
    EXPECT_EQ(bonus.active, c.active) << c.name;
    // The end is compared for active windows alone; nothing is expected of it otherwise.
    if (c.active) {
      EXPECT_EQ(bonus.end, FromCivil(2026, 3, 15, 12, 0)) << c.name;
    }
  }
}

// Index 3 is one past the three flags of "101" and reads as '0', just like index 0 of an empty
// text, so callers need no length check.
TEST(FlagText, ReadPastItsEndIsNotSet) {
  EXPECT_EQ(ProcessButtonHelpersPart::FlagAt("101", 0), '1');
  EXPECT_EQ(ProcessButtonHelpersPart::FlagAt("101", 1), '0');
  EXPECT_EQ(ProcessButtonHelpersPart::FlagAt("101", 2), '1');
  EXPECT_EQ(ProcessButtonHelpersPart::FlagAt("101", 3), '0');
  EXPECT_EQ(ProcessButtonHelpersPart::FlagAt("", 0), '0');
}

}  // namespace
