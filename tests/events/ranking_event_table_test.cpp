/*
 * Checks how a ranking event schedule is searched by time, how a row's period becomes display
 * text, how event numbers map to table entries, and which dimension event a weekday gives. The
 * schedule tests build small grids in memory through one row helper and pass the time in, so
 * results do not depend on the clock. Only the period text test changes shared state: it swaps
 * strings and language in the text manager singleton and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/events/ranking_event_table.h"
#include "support/clean_statics_fixture.h"

namespace {

using devicetime::FromCivil;
using Col = GameDataManager::rankingeventschdule_;

// Fills just the three columns these tests need. Data rows are numbered from 1, and an empty id
// marks the end of the data.
void Row(GameDataManager::ScheduleGrid& grid, int32_t row, const char* id, const char* start, const char* end) {
  grid.Set(row, Idx(Col::index), id);
  grid.Set(row, Idx(Col::startdate), start);
  grid.Set(row, Idx(Col::enddate), end);
}

TEST(RankingEventSchedule, TheScanTakesTheFirstRowOfItsPeriodAndStopsAtAnEmptyRow) {
  GameDataManager::ScheduleGrid grid{"schedule", 10, 20};
  Row(grid, 1, "1", "2026-03-10 00:00:00", "2026-03-12");  // a date-only end covers its whole day
  // The end bound is the written end plus one day, itself included: 2026-03-20 12:00:00 still
  // matches at 2026-03-21 12:00:00 and fails one second later.
  Row(grid, 2, "2", "2026-03-11", "2026-03-20 12:00:00");
  Row(grid, 3, "", "2026-03-01", "2026-03-31");  // ends the data
  // These dates cover both no-match times below, so a scan that ran past row 3 would return 4
  // instead of no row.
  Row(grid, 4, "4", "2026-03-01", "2026-03-31");  // never read
  struct Case {
    const char* name;
    int64_t now;
    std::optional<int32_t> row;
  } cases[] = {
      {"before every period", FromCivil(2026, 3, 9, 23, 59, 59), std::nullopt},
      {"the start is inclusive", FromCivil(2026, 3, 10), 1},
      {"two rows match: the lower wins", FromCivil(2026, 3, 12, 15), 1},
      {"the midnight that ends a date-only end", FromCivil(2026, 3, 13), 1},
      {"one second later the next row", FromCivil(2026, 3, 13, 0, 0, 1), 2},
      {"an end with a time moves one day too", FromCivil(2026, 3, 21, 12), 2},
      {"after every period", FromCivil(2026, 3, 21, 12, 0, 1), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at a value that is no row number, so the check below also proves that the scan wrote
    // its result.
    int32_t stopped = -1;
    EXPECT_EQ(rankingevents::ScanSchedule(grid, c.now, &stopped), c.row);
    if (!c.row) {
      // With no match, the scan reports the last row that had an id: row 3 is empty, so 2.
      EXPECT_EQ(stopped, 2);
    }
  }

  // A row whose dates cannot be read never matches; the scan goes on past it.
  GameDataManager::ScheduleGrid broken{"broken", 10, 20};
  Row(broken, 1, "1", "soon", "2026-03-31");
  Row(broken, 2, "2", "2026-03-01", "2026-03-31");
  EXPECT_EQ(rankingevents::ScanSchedule(broken, FromCivil(2026, 3, 15)), 2);
  GameDataManager::ScheduleGrid empty{"empty", 10, 20};
  int32_t stopped = -1;
  EXPECT_EQ(rankingevents::ScanSchedule(empty, FromCivil(2026, 3, 15), &stopped), std::nullopt);
  // Row 1 is already empty, so 0 stands for a schedule without data.
  EXPECT_EQ(stopped, 0);
}

// The text table lives on the world's managers.
class RankingEventPeriod : public CleanStaticsFixture {};

TEST_F(RankingEventPeriod, ThePeriodTextJoinsMonthsAndDaysWithTheirWords) {
  TextManager& tm = TextManager::Instance();
  // A full copy, taken before the edits. The checks below are EXPECT, which carries on after a
  // failure, so the restore at the end is still reached; a failed ASSERT would return before it.
  const auto saved = tm.stringTable;
  const int32_t language = tm.mLanguageIndex;
  tm.mLanguageIndex = 2;
  for (const auto& [key, text] : {std::pair{"PB_TEXT_EVENTPERIOD", "P:"}, std::pair{"PB_TEXT_MONTH", "/"},
                                  std::pair{"PB_TEXT_FROMDAY", "-"}, std::pair{"PB_TEXT_DAY", "."}}) {
    // Only the third string is filled, matching language index 2 counted from zero.
    tm.stringTable[key] = {"", "", text, ""};
  }
  GameDataManager::ScheduleGrid grid{"schedule", 10, 20};
  Row(grid, 1, "1", "2026-03-05 10:00:00", "2026-04-12");
  Row(grid, 2, "2", "2026-03-05", "later");
  // Months and days lose their leading zeros, the time is dropped, and the end stays the written
  // 12th, without the extra day the scan grants.
  EXPECT_EQ(rankingevents::PeriodText(grid, 1), "P:3/5-4/12.");
  // One unreadable date empties the whole text, even though the start is valid.
  EXPECT_EQ(rankingevents::PeriodText(grid, 2), "");
  tm.stringTable = saved;
  tm.mLanguageIndex = language;
}

TEST(RankingEventSchedule, EveryEventHasItsOwnFieldsAndStates) {
  using S = ProcessButtonCorePart::UI_STATE;
  // ASSERT ends the test on a wrong count, before the loop dereferences the lookups.
  ASSERT_EQ(rankingevents::RankingEvents().size(), 10u);
  for (int32_t n = 1; n <= 10; ++n) EXPECT_EQ(rankingevents::FindRankingEvent(n)->number, n);
  // Event numbers run from 1 to 10; the numbers just outside give null.
  EXPECT_EQ(rankingevents::FindRankingEvent(0), nullptr);
  EXPECT_EQ(rankingevents::FindRankingEvent(11), nullptr);
  const auto* six = rankingevents::FindRankingEvent(6);
  EXPECT_EQ(six->grid, &GameDataManager::rankingeventschedule6);
  EXPECT_EQ(six->rewardIndex, &RunningEvents::rankingEventGuildReward6);
  EXPECT_EQ(six->lobby, S::rankingevent6);
  EXPECT_EQ(six->reward, S::rankingeventreward6);
  EXPECT_EQ(rankingevents::FindRankingEvent(10)->lobby, S::rankingevent10);
  EXPECT_EQ(rankingevents::FindRankingEvent(10)->reward, S::rankingeventreward10);
}

// Early weeks give one day each to events 8, 9 and 10 from Monday; late weeks give two days each,
// leaving Sunday free. Tuesday tells them apart: 9 early, 8 late. The day turns at midnight, as
// late Thursday 23:59:59 gives 9 and Friday 00:00 gives 10.
TEST(RankingEventSchedule, TheServerDimensionEventFollowsTheWeekdayAndTheCycleDate) {
  // 2019-12-16 and 2026-03-16 are Mondays; the late cycle starts after 2019-12-22 00:00.
  struct Case {
    const char* name;
    int64_t now;
    std::optional<int32_t> event;
  } cases[] = {
      {"early Monday", FromCivil(2019, 12, 16, 10), 8},
      {"early Tuesday", FromCivil(2019, 12, 17, 10), 9},
      {"early Wednesday", FromCivil(2019, 12, 18, 10), 10},
      {"early Thursday", FromCivil(2019, 12, 19, 10), std::nullopt},
      {"the cycle date's own midnight is early", FromCivil(2019, 12, 22), std::nullopt},
      {"late Monday", FromCivil(2019, 12, 23, 10), 8},
      {"late Tuesday", FromCivil(2026, 3, 17, 10), 8},
      {"late Wednesday", FromCivil(2026, 3, 18, 10), 9},
      {"late Thursday", FromCivil(2026, 3, 19, 23, 59, 59), 9},
      {"late Friday", FromCivil(2026, 3, 20), 10},
      {"late Saturday", FromCivil(2026, 3, 21, 10), 10},
      {"late Sunday", FromCivil(2026, 3, 22, 10), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rankingevents::DimensionEventOfDay(c.now), c.event);
  }
}

}  // namespace
