/*
 * Checks the texts of the lobby's event banner at four server times. The fixture puts one event
 * and its schedule into the static game tables and points the running events at row 1. The test
 * then writes an end date, ticks the banner with a server time and reads its labels back. The end
 * date has to be written before the tick, because the expected texts depend on both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/ui/process_button_core_part.h"
#include "game/events/running_events.h"
#include "game/events/process_button_event_ticks_part.h"
#include "game/ui/process_button_access.h"
#include "support/game_stage_fixture.h"
#include "support/harness/countdown_scene.h"

namespace {

using GDM = GameDataManager;
using devicetime::FromCivil;
using test_support::LabelAt;

// The lobby's event banner over a daily window of 10:00 to 22:00 whose last day is the
// schedule's end date.
class LobbyBanner : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    // All four strings of an entry get the same text, so the labels read the same whichever of
    // them is picked.
    for (const auto& [key, text] : {std::pair<const char*, const char*>{"PB_TEXT_EVENTINPROGRESS", "On"},
                                    {"PB_TEXT_EVENTWAITING", "Waiting"}, {"PB_TEXT_REMAINTIME", "Left "}}) {
      TextManager::Instance().stringTable[key] = {text, text, text, text};
    }
    using Event = GDM::rankingevent_;
    ASSERT_TRUE(tables.Fill(GDM::rankingevent, {{1, test_support::SceneRow(Event::max, {{Event::index, "1"},
                                                                                    {Event::starttime, "10"},
                                                                                    {Event::endtime, "22"}})}}));
    GDM::rankingeventschedule.Set(1, Idx(GDM::rankingeventschdule_::index), "1");
    RunningEventsOf(ui()).rankingeventindex = "1";
    RunningEventsOf(ui()).rankingeventschduleindex = "1";
    PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get()->set_active(true);
  }
  // The text table belongs to a singleton, so entries left in it would reach later tests in the
  // same process.
  void TearDown() override {
    for (const char* key : {"PB_TEXT_EVENTINPROGRESS", "PB_TEXT_EVENTWAITING", "PB_TEXT_REMAINTIME"}) {
      TextManager::Instance().stringTable.erase(key);
    }
    GameStageFixture::TearDown();
  }
  test_support::SceneTables tables;
};

// The end is the last day at 22:00. From 19 March 19:00 to 23 March 22:00 is 4 days and 3 hours, 4
// * 24 + 3 = 99; starting an hour earlier gives 100, and 5 days and 8 hours give 128. Before 10:00
// the count runs to today's opening instead: 30 minutes from 09:30.
TEST_F(LobbyBanner, CountsTotalHoursWithAsManyDigitsAsTheyNeed) {
  struct Case {
    const char* name;
    const char* lastDay;
    int64_t server;
    const char *join, *remain;
  } const cases[] = {
      {"before today's window", "2026-03-20", FromCivil(2026, 3, 19, 9, 30), "Waiting", "Left 00:30:00"},
      {"99 hours to the end", "2026-03-23", FromCivil(2026, 3, 19, 19), "On", "Left 99:00:00"},
      {"100 hours: three digits", "2026-03-23", FromCivil(2026, 3, 19, 18), "On", "Left 100:00:00"},
      {"five days and more keep their days as hours", "2026-03-24", FromCivil(2026, 3, 19, 14), "On",
       "Left 128:00:00"},
  };
  eng::Object& banner = *PartOf<ProcessButtonCorePart>(ui()).LobbyrankingeventBanner.get();
  for (const Case& c : cases) {
    GDM::rankingeventschedule.Set(1, Idx(GDM::rankingeventschdule_::enddate), c.lastDay);
    PartOf<ProcessButtonEventTicksPart>(ui()).TickLobbyBanner(c.server);
    EXPECT_EQ(LabelAt(banner, "Hunting/NormalTime/EventJoinText"), c.join) << c.name;
    // The trailing space is part of the path. Both remaining-time labels carry the same text.
    EXPECT_EQ(LabelAt(banner, "Hunting/NormalTime/EventRemainingTime "), c.remain) << c.name;
    EXPECT_EQ(LabelAt(banner, "Hunting/HotTime/HotTimeRemainingTime "), c.remain) << c.name;
  }
}

}  // namespace
