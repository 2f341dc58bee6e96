/*
 * Checks the lobby's small rule functions directly: server numbers and ranges, daily opening
 * windows, the column a star grade picks, and the text kept for a settings key. Most tests walk a
 * table of cases and print the failing case's own text, so a new rule needs only a new row. The
 * tests share no state, and the current time is passed in as an argument built from a January 2026
 * date.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/player/device_time.h"
#include "game/lobby/lobby_windows.h"

namespace {

using lobby::DailyWindow;
using lobby::WindowEnds;

// The range check takes the table's number, not the parsed one, so a parsing failure doesn't spill
// into it. Both bounds count as inside: 12:12 holds 12, and 0,5 holds the 0 that an id without
// digits gives. The long run of nines comes back shortened to a value that fits int64_t.
TEST(LobbyServer, NumberAndRange) {
  struct Case {
    const char* id;
    const char* range;
    int64_t number;
    bool holds;
  } const cases[] = {
      {"kr-12", "10,20", 12, true},
      {"12", "12:12", 12, true},
      {"s13", "1,12", 13, false},
      {"none", "0,5", 0, true},
      {"7", "", 7, false},           // both bounds missing count as 0
      {"7", "5", 7, false},          // a missing high bound is 0
      {"99999999999999999999999", "0,9223372036854775807", 999999999999999999, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lobby::ServerNumber(c.id), c.number) << c.id;
    EXPECT_EQ(lobby::ServerRangeHolds(c.range, c.number), c.holds) << c.id << " in " << c.range;
  }
}

// The hour, the seconds and the weekday list are parted by #, and the list stays raw text. A
// missing or non-numeric hour, or an hour alone, gives no window.
TEST(LobbyWindow, ReadsItsFieldsOrLeavesTheDefaultsToTheCaller) {
  const std::optional<DailyWindow> market = lobby::ReadDailyWindow("20#3600#1&7");
  ASSERT_TRUE(market);
  EXPECT_EQ(market->startHour, 20);
  EXPECT_EQ(market->duration, 3600);
  EXPECT_EQ(market->weekdays, "1&7");
  for (const char* text : {"", "20", "#3600#2", "x#3600#2"}) EXPECT_FALSE(lobby::ReadDailyWindow(text)) << text;
}

// 2026-01-05 is a Monday (weekday 2).
int64_t Jan(unsigned day, int hour, int minute = 0, int second = 0) {
  return devicetime::FromCivil(2026, 1, day, hour, minute, second);
}

// The Monday window runs 7200 seconds from 22:00, so 23:59:59 is its last second. The late one
// would reach 01:00 on Tuesday, yet 00:30 is closed although Tuesday (3) is listed. The morning
// one ends at 11:00 exactly, where the two WindowEnds values differ.
TEST(LobbyWindow, OpensOnItsDaysBetweenItsHours) {
  const DailyWindow mondayNight{22, 7200, "2"};
  const DailyWindow lateNight{23, 7200, "2&3"};
  const DailyWindow morning{10, 3600, "1&2&3&4&5&6&7"};
  struct Case {
    const char* name;
    DailyWindow window;
    int64_t now;
    WindowEnds ends;
    bool open;
  } const cases[] = {
      {"Monday at the start", mondayNight, Jan(5, 22), WindowEnds::both, true},
      {"Monday a second early", mondayNight, Jan(5, 21, 59, 59), WindowEnds::both, false},
      {"Monday at the last second", mondayNight, Jan(5, 23, 59, 59), WindowEnds::both, true},
      {"Tuesday is not listed", mondayNight, Jan(6, 22, 30), WindowEnds::both, false},
      {"Sunday is not listed", mondayNight, Jan(4, 22, 30), WindowEnds::both, false},
      {"cut at midnight: late Monday", lateNight, Jan(5, 23, 30), WindowEnds::both, true},
      {"cut at midnight: Tuesday after midnight", lateNight, Jan(6, 0, 30), WindowEnds::both, false},
      {"the end included", morning, Jan(7, 11), WindowEnds::both, true},
      {"the end left out", morning, Jan(7, 11), WindowEnds::startOnly, false},
      {"the start included either way", morning, Jan(7, 10), WindowEnds::startOnly, true},
  };
  for (const Case& c : cases) EXPECT_EQ(lobby::DailyWindowOpen(c.window, c.now, c.ends), c.open) << c.name;
}

// The grade is matched as text, not as a number: "05" gets value1, not the value2 of "5".
TEST(LobbyGrade, PicksTheColumnOfTheStarCount) {
  using Col = GameDataManager::systemdataTemplate_;
  struct Case {
    const char* grade;
    Col col;
  } const cases[] = {{"4", Col::value1}, {"5", Col::value2}, {"6", Col::value3},
                     {"7", Col::value4}, {"3", Col::value1}, {"", Col::value1}, {"05", Col::value1}};
  for (const Case& c : cases) EXPECT_EQ(lobby::GradeColumn(c.grade), c.col) << c.grade;
}

// Slashes, blanks, line breaks, = and ; are dropped while dots and underscores stay, so two
// different texts can end up as the same key part.
TEST(LobbySettingsKey, KeepsSafeCharactersAndABoundedLength) {
  struct Case {
    const char* text;
    size_t max;
    const char* kept;
  } const cases[] = {
      {"SpecialPack_01", 64, "SpecialPack_01"},
      {"../../etc passwd", 64, "....etcpasswd"},
      {"a\nb=c;d", 64, "abcd"},
      {"abcdefgh", 5, "abcde"},
      {"", 64, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(lobby::SafeKeyPart(c.text, c.max), c.kept) << c.text;
}

}  // namespace
