/*
 * Feeds raw "40,True,256,marker,time" reply headers to a game manager and checks how the
 * controller's clock fields follow. A valid time stores the gap between device and server clocks,
 * the moment of the check and the time's text. An empty time moves the check moment and counts a
 * retry, while a malformed or refused header leaves the watched fields alone. The header writes
 * its results to the controller, so the tests send through m_game and read back through m_ui.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "game/data/player/device_time.h"
#include "game/events/running_events.h"
#include "game/net/game_manager_access.h"
#include "game/stage/game_stage.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "support/clean_statics_fixture.h"
#include "support/game_stage_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

class EventClock : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    m_ui = &test_support::AddIdleController(world());
    m_game = &AddGameManager(world().create("GameManager"));
  }
  eng::Micros Now() { return world().wall_clock().now_unix(); }
  // Whether the controller got an answer: a time that waits for a build, or an empty one
  // that is asked again.
  bool Answered() { return RunningEventsOf(*m_ui).rankingEventTimeFlag == 1 || RunningEventsOf(*m_ui).rankingEventTimeRetries > 0; }

  // Both point at components created in the fixture's world, so they are borrowed and never
  // deleted here.
  ProcessButton* m_ui = nullptr;
  GameManager* m_game = nullptr;
};

TEST_F(EventClock, TheServersTimeSetsTheGapAndAnswersTheScreenThatAsked) {
  // The device clock reads 2026-01-01 00:00:00; the server is an hour and a half behind.
  // (A marker of no screen: the time only waits for the next build.)
  test_support::ReceiveDataHeader(*m_game, "40,True,256,9,2025-12-31 22:30:00");
  // The gap is device time minus server time in microseconds, so a server that is behind gives a
  // positive one: 00:00 minus 22:30 the day before is 5400 seconds.
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(*m_ui).ServerTimeGap, 5400 * eng::k_micros_per_second);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(*m_ui).rankingEventTimeCheck, Now());
  EXPECT_EQ(RunningEventsOf(*m_ui).rankingEventServerTime, "2025-12-31 22:30:00");
  EXPECT_EQ(RunningEventsOf(*m_ui).rankingEventTimeFlag, 0) << "only a screen's marker sets the flag";
  // The server clock of the count-downs: the device clock minus the gap.
  EXPECT_EQ((Now() - PartOf<ProcessButtonCorePart>(*m_ui).ServerTimeGap) / eng::k_micros_per_second, devicetime::FromCivil(2025, 12, 31, 22, 30));
}

TEST_F(EventClock, WithoutATimeOnlyTheCheckTimeMovesAndAMalformedHeaderChangesNothing) {
  // Neither 7 nor 9 is a value the header would write, so an untouched field can be told from a
  // rewritten one.
  PartOf<ProcessButtonCorePart>(*m_ui).ServerTimeGap = 7;
  PartOf<ProcessButtonCorePart>(*m_ui).rankingEventTimeCheck = 9;
  test_support::ReceiveDataHeader(*m_game, "40,True,256,3,");
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(*m_ui).ServerTimeGap, 7);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(*m_ui).rankingEventTimeCheck, Now());
  EXPECT_EQ(RunningEventsOf(*m_ui).rankingEventTimeRetries, 1);
  EXPECT_EQ(RunningEventsOf(*m_ui).rankingEventTimeFlag, 0);

  struct Case {
    const char* header;
    bool warned;
  } cases[] = {{"40,True,256,2,yesterday", true},
               {"40,True,256,2,2026-02-30 10:00:00", true},
               {"40,True,256,x,2026-01-01 10:00:00", true},
               {"40,False,256,2,2026-01-01 10:00:00", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    // Restored for each case; the retry count left at 1 by the empty time above would otherwise
    // make Answered() true.
    PartOf<ProcessButtonCorePart>(*m_ui).ServerTimeGap = 7;
    PartOf<ProcessButtonCorePart>(*m_ui).rankingEventTimeCheck = 9;
    RunningEventsOf(*m_ui).rankingEventTimeRetries = 0;
    // Only lines logged from here on count, so a warning from an earlier case can't satisfy this
    // one.
    const size_t lines = log_lines().size();
    test_support::ReceiveDataHeader(*m_game, c.header);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(*m_ui).ServerTimeGap, 7);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(*m_ui).rankingEventTimeCheck, 9);
    bool warned = false;
    for (size_t i = lines; i < log_lines().size(); ++i) warned |= log_lines()[i].level == eng::LogLevel::warning;
    EXPECT_EQ(warned, c.warned);
    EXPECT_FALSE(Answered());
  }
}

}  // namespace
