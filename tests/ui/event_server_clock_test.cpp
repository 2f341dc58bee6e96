/*
 * Sets the device clock and the server clock to different days and checks which of them each event
 * gate reads. An event schedule and a daily play window are arranged to be open by the server's
 * time and closed by the device's, and a hot time the other way round. The test first scans the
 * schedule, then runs the event's time check, and reads the play screen that opens. A gate that
 * reads the wrong clock therefore gives a different result instead of passing by chance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/running_events.h"
#include "game/events/process_button_events_part.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;
using Event = GDM::rankingevent_;
using Col = GDM::rankingeventschdule_;
using devicetime::FromCivil;
using test_support::GridRows;

// In seconds; the places that need microseconds multiply by k_micros_per_second.
constexpr int64_t kHour = 3600;

// The device clock runs six hours ahead of the server's, across midnight, so every gate
// shows which of the two it reads.
class EventServerClock : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // The requests of the start-up are settled before the clock is replaced, so that their replies
    // are not handled under the shifted time.
    SettleRequests();
    world().set_wall_clock(std::make_unique<eng::ManualWallClock>(kDevice * eng::k_micros_per_second, true));
    // The gap is what is subtracted from device time to get server time: 03:00 on the 16th less
    // six hours is 21:00 on the 15th.
    PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap = 6 * kHour * eng::k_micros_per_second;
    // The four entries are the same, so the text does not depend on the language in use, and the
    // bare format shows both arguments as they were passed.
    TextManager::Instance().stringTable["PB_TEXT_EVENTINBONUSTIMEBUFFRATE"] = {"{0} {1}", "{0} {1}", "{0} {1}",
                                                                                "{0} {1}"};
  }
  void TearDown() override {
    // The text manager is a singleton that outlives the fixture, so the entry added in SetUp is
    // taken out by hand.
    TextManager::Instance().stringTable.erase("PB_TEXT_EVENTINBONUSTIMEBUFFRATE");
    GDM::ResetForTesting();
    GameStageFixture::TearDown();
  }

  const int64_t kDevice = FromCivil(2026, 12, 16, 3, 0);  // server: 15 Dec, 21:00
  GridRows rows;
};

TEST_F(EventServerClock, TheScheduleAndThePlayWindowReadTheServerClockTheHotTimeTheDevices) {
  // Event 1 plays from 20:00 to 22:00: open on the server's clock, closed on the device's.
  rows.Fill(GDM::rankingevent, {GridRows::Row("1", Event::max, {{Event::prefab_lobby, "EventContents"},
                                                                {Event::prefab_play, "EventPlay"},
                                                                {Event::starttime, "20"},
                                                                {Event::endtime, "22"}})});
  // Its schedule ends on the 15th: still running on the server, over on the device.
  GDM::ScheduleGrid& grid = GDM::rankingeventschedule;
  grid.Clear();
  grid.Set(1, Idx(Col::index), "1");
  grid.Set(1, Idx(Col::startdate), "2026-12-10");
  grid.Set(1, Idx(Col::enddate), "2026-12-15");
  grid.Set(1, Idx(Col::templateindex), "1");
  // Emptied first, so that the "1" expected below can come only from the scan.
  RunningEventsOf(ui()).rankingeventindex.clear();
  runningevents::SetRankingEvent1(ui());
  // The end date counts as a running day: at 21:00 on the 15th a row that ends on the 15th is
  // still found.
  EXPECT_EQ(RunningEventsOf(ui()).rankingeventindex, "1") << "the schedule reads the server clock";
  EXPECT_EQ(RunningEventsOf(ui()).rankingeventschduleindex, "1");

  // The hot time from 02:00 to 04:00 of the 16th: on for the device, off for the server.
  PartOf<GameManagerBonusSettingsPart>(game()).admin_RankingeventBuff =
      "1#2026-12-16 02:00:00#2026-12-16 04:00:00#150%#0,99999";
  Player(game()).Data_int[Int::guidemission_curid] = 12;
  PartOf<ProcessButtonCorePart>(ui()).rankingEventTimeCheck = world().wall_clock().now_unix();
  // The time is handed over as the server's text. 21:00 lies between 20 and 22, while the device's
  // 03:00 does not, so the play screen opens only by the server's clock.
  PartOf<ProcessButtonEventsPart>(ui()).rankingeventChecktime(2, "2026-12-15 21:00:00");
  eng::Object* play = PartOf<ProcessButtonScreensPart>(ui()).rankingeventplayobj.get();
  ASSERT_NE(play, nullptr) << "the play window reads the event server clock";
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::rankingeventplay);
  EXPECT_TRUE(play->find("HotTime")->active_self()) << "the hot time reads the device clock";
  // The format's first argument is the rate field of the setting above, the second the clock time
  // at which the hot time ends.
  EXPECT_EQ(play->find<eng::ui::Label>("HotTime/BonusText")->text(), "150% 04:00");
}

}  // namespace
