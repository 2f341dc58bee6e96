/*
 * Walks the ranking event's lobbies, play screen, reward screens and sub-event list through the
 * game's state changes and checks the built screens, the requests and the sounds. Most entries
 * depend on a server time: with none stored, entering a state sends a time check, and its reply
 * enters the state again and uses the time up. Schedule tables decide which event runs today, and
 * the player's guide position decides whether the play screen opens. Tests fill these tables
 * first, clear the recorded requests and then change state. The local peer answers, with scripted
 * replies where a test needs a certain one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/dump.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/events/process_button_event_data_part.h"
#include "game/events/process_button_sub_events_part.h"
#include "game/events/process_button_event_rewards_part.h"
#include "game/events/process_button_sub_event_list_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;
using Event = GDM::rankingevent_;
using Col = GDM::rankingeventschdule_;
using Log = std::vector<std::string>;
using devicetime::FromCivil;
using test_support::GridRows;

// In seconds, the unit of devicetime::Now(). Clock gaps are kept in microseconds and need a
// further factor.
constexpr int64_t kDay = 86400;

// The game stage at the lobby, with no event server time waiting and the message texts
// of these screens readable as their keys.
class RankingEventScreens : public GameStageFixture {
 protected:
  // Runs the stage for two frames, gives the messages their own keys as text so that BoxSays can
  // search for the key, and records sounds by number. Idle() comes last so that the start-up
  // requests and sounds do not reach a test.
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    TextManager& tm = TextManager::Instance();
    for (const char* key : {"PB_TEXT_FAILED", "PB_TEXT_TUTORIALINPROGRESS", "PB_TEXT_EVENTREWARDPERIOD", "PB_TEXT_WAIT",
                            "PB_TEXT_EVENTWAITINGTIME", "PB_TEXT_WRONGCALL"}) {
      tm.stringTable[key] = {key, key, key, key};
    }
    // The callback holds a pointer to this fixture inside a shared SoundManager, so it must not
    // outlive the test.
    SoundManager::Instance().onPlay = [this](SoundType s) { sounds.push_back(static_cast<int32_t>(s)); };
    Idle();
  }
  void TearDown() override {
    // Removed before the stage is torn down, so that a sound played during the teardown cannot
    // write into this fixture.
    SoundManager::Instance().onPlay = nullptr;
    GameStageFixture::TearDown();
  }

  // No server time waits and nothing is recorded.
  void Idle() {
    // Pending requests have to arrive at the peer before the record is cleared; otherwise they
    // would turn up in the next Sent().
    step(2);
    // With the time emptied and the flag at 0, the next entry into the event lobby has to ask
    // again.
    PartOf<ProcessButtonEventDataPart>(ui()).rankingEventServerTime.clear();
    PartOf<ProcessButtonEventDataPart>(ui()).rankingEventTimeFlag = 0;
    peer().clear_requests();
    sounds.clear();
  }
  // The requests sent since the last call.
  Log Sent() {
    step(2);
    Log sent = peer().totalpackets();
    peer().clear_requests();
    return sent;
  }
  // Compares whole requests, so a text that is merely part of a longer one does not count.
  static bool Has(const Log& log, const std::string& text) {
    return std::find(log.begin(), log.end(), text) != log.end();
  }
  // Searches the dumped object tree of the message box, and is false when no box is open.
  bool BoxSays(const std::string& text) {
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    return box != nullptr && eng::dump_tree(*box).find(text) != std::string::npos;
  }
  void CloseBox() {
    // Does nothing when no box is open. The step that follows lets the destruction take effect
    // before the next case looks for a box.
    if (eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()) box->destroy();
    step();
  }
  void SetNow(int64_t seconds) {
    // The wall clock works in microseconds, so the seconds given here are scaled up.
    world().set_wall_clock(std::make_unique<eng::ManualWallClock>(seconds * eng::k_micros_per_second, true));
  }
  int64_t Now() const { return devicetime::Now(); }
  // The time check of the requests that start with `prefix` gets this reply.
  void TimeCheckReply(const char* prefix, const char* header) {
    // The header given has to fit the kind and sub set here: in "40,True,256,1," the first field
    // is the kind and the third the sub. The prefix narrows the script to one marker, so "256,0,"
    // leaves the checks with markers 1 and 2 alone.
    localserver::ReplyScript script;
    script.kind = 40;
    script.sub = 256;
    script.prefix = prefix;
    script.header = header;
    peer().add_game_script(script);
  }
  playerinfo& Player() { return ::Player(game()); }

  // Event row 1 with its daily play window, and main schedule row 1 running today.
  void MainEvent(const char* startHour, const char* endHour) {
    // The hours limit the play screen and not the lobby. 0 to 24 is open all day, and equal hours
    // such as 5 and 5 give a window that is closed.
    rows.Fill(GDM::rankingevent, {GridRows::Row("1", Event::max,
                                                {{Event::prefab_lobby, "EventContents"},
                                                 {Event::prefab_play, "EventPlay"},
                                                 {Event::starttime, startHour},
                                                 {Event::endtime, endHour}})});
    RunningToday(GDM::rankingeventschedule, "1");
  }
  // Schedule row 1 of `grid` runs from yesterday to tomorrow with that event index.
  void RunningToday(GDM::ScheduleGrid& grid, const char* eventIndex) {
    // Clearing first leaves row 1 as the only candidate. Columns set by an earlier case are lost
    // too, so callers set extra columns after this call.
    grid.Clear();
    grid.Set(1, Idx(Col::index), "1");
    // The dates are taken from the current clock. A test that moves the clock must do so before
    // this call, or the row will not cover its day.
    grid.Set(1, Idx(Col::startdate), devicetime::DateText(Now() - kDay));
    grid.Set(1, Idx(Col::enddate), devicetime::DateText(Now() + kDay));
    grid.Set(1, Idx(Col::templateindex), eventIndex);
  }

  GridRows rows;
  std::vector<int32_t> sounds;
};

// Follows one opening through its two passes: the first entry only asks, the second, made by the
// reply, builds. A later entry shows that the time was good for one build.
TEST_F(RankingEventScreens, TheMainLobbyAsksTheTimeBuildsOnTheReplyAndAsksAgainOnTheNextEntry) {
  MainEvent("0", "24");
  // Entered without a waiting server time: only the time check goes out, nothing is built.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingevent, "");
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get(), nullptr);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::rankingevent);
  // Reads the record directly, because Sent() would run two frames and could already let the reply
  // in.
  EXPECT_EQ(peer().totalpackets(), Log{"256,1,,"});
  // The reply enters the state again, which builds with that time and uses it up.
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get() != nullptr; }));
  const Log built = Sent();
  ASSERT_FALSE(built.empty());
  // The record was not cleared in between, so the time check is still the first entry, with the
  // rank and dot requests of the build after it.
  EXPECT_EQ(built.front(), "256,1,,");
  EXPECT_TRUE(Has(built, "33,1,1,1")) << ::testing::PrintToString(built);
  EXPECT_TRUE(Has(built, "319,1,,")) << ::testing::PrintToString(built);
  EXPECT_EQ(PartOf<ProcessButtonEventDataPart>(ui()).rankingeventschduleindex, "1");
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).rankingeventNum, "1");
  EXPECT_TRUE(PartOf<ProcessButtonCorePart>(ui()).isMainEvent);
  EXPECT_TRUE(PartOf<ProcessButtonEventDataPart>(ui()).rankingEventServerTime.empty());
  EXPECT_EQ(PartOf<ProcessButtonEventDataPart>(ui()).rankingEventTimeFlag, 0);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get()->name(), "EventContents");
  // A third entry asks again, and the lobby built before is gone.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingevent, "");
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get(), nullptr);
  EXPECT_EQ(Sent().front(), "256,1,,");
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get() != nullptr; }));
}

// The reply succeeds but carries no time. An opening may ask twice, the second time after a pause,
// and then reports a message instead of building.
TEST_F(RankingEventScreens, AnEmptyTimeIsAskedOnceMorePerOpeningThenAMessage) {
  TimeCheckReply("256,1,", "40,True,256,1,");
  // The second round shows that the allowance of one repeat is given anew for each opening and is
  // not used up for good.
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingevent, "");
    EXPECT_EQ(Sent(), Log{"256,1,,"});
    // Not at once: the next ask waits its pause.
    step(5);
    EXPECT_EQ(Sent(), Log{});
    advance(ProcessButtonEventDataPart::kTimeCheckRetryDelay);
    EXPECT_EQ(Sent(), Log{"256,1,,"});
    // Three more pauses pass without a third request, so the asking has really ended.
    advance(ProcessButtonEventDataPart::kTimeCheckRetryDelay * 3);
    EXPECT_EQ(Sent(), Log{});
    EXPECT_TRUE(BoxSays("PB_TEXT_WRONGCALL"));
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get(), nullptr);
    CloseBox();
  }
}

// The lobby's own check (marker 0) only stores the time, which the next event lobby uses
// without asking; the opening after that asks again.
TEST_F(RankingEventScreens, TheLobbysTimeCheckLetsTheNextEventLobbyOpenWithoutAsking) {
  MainEvent("0", "24");
  // Midnight of the day it was an hour ago, so the server time is at least an hour behind the
  // device and the gap cannot be 0. At 14:00 the gap is 14 hours; at 00:30 it is the midnight of
  // yesterday, 24.5 hours back.
  const std::string server = devicetime::DateText(Now() - 3600) + " " + "00:00:00";
  TimeCheckReply("256,0,", ("40,True,256,0," + server).c_str());
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
  ASSERT_TRUE(run_until([&] { return !PartOf<ProcessButtonEventDataPart>(ui()).rankingEventServerTime.empty(); }));
  EXPECT_EQ(PartOf<ProcessButtonEventDataPart>(ui()).rankingEventServerTime, server);
  EXPECT_EQ(PartOf<ProcessButtonEventDataPart>(ui()).rankingEventTimeFlag, 0);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::lobby);
  EXPECT_NE(PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap, 0);
  // Drops the requests of the normal lobby, so the check below sees those of the event lobby
  // alone.
  Sent();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingevent, "");
  // No wait is needed: with a stored time the lobby is built within the state change itself.
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get(), nullptr);
  EXPECT_FALSE(Has(Sent(), "256,1,,"));
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingevent, "");
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get(), nullptr);
  EXPECT_EQ(Sent().front(), "256,1,,");
}

// The main choice on the gap-corrected clock and the sub-event choice on the device clock.
TEST_F(RankingEventScreens, TheRowChoicesFillTheirFieldsWithTheirDefaults) {
  auto& data = PartOf<ProcessButtonEventDataPart>(ui());
  GDM::ScheduleGrid& main = GDM::rankingeventschedule;
  // The row names event 7. Fields that are empty, 0 or never set fall back to this number, while
  // real values such as 3 and 9 are kept.
  RunningToday(main, "7");
  main.Set(1, Idx(Col::dailyCharge), "3");
  main.Set(1, Idx(Col::dailyPackage), "0");
  main.Set(1, Idx(Col::rankingEventReward), "");
  main.Set(1, Idx(Col::rankingEventRewardGuild), "9");
  main.Set(1, Idx(Col::rankingEventServerOpenFlag), "1");
  main.Set(1, Idx(Col::rankingEventRewardServer), "0");
  data.SetRankingEvent1();
  EXPECT_EQ(data.rankingeventschduleindex, "1");
  EXPECT_EQ(data.rankingeventindex, "7");
  EXPECT_EQ(data.dailyCharge, "3");
  EXPECT_EQ(data.dailyPackage, "7");
  EXPECT_EQ(data.rankingEventReward, "7");
  EXPECT_EQ(data.rankingEventRewardGuild, "9");
  EXPECT_EQ(data.dailyStore, "7");
  EXPECT_EQ(data.rankingEventServerOpenFlag, "1");
  // The all-server reward has no such fallback: its 0 stays 0.
  EXPECT_EQ(data.rankingEventRewardServer, "0");
  // A server-set daily package stays; a clock past every row keeps the earlier choice.
  data.setDailyPackageDataAtAdmin = true;
  data.dailyPackage = "44";
  // A new event index shows that the row is read again, so the unchanged package 44 is due to the
  // flag and not to a skipped choice.
  main.Set(1, Idx(Col::templateindex), "8");
  data.SetRankingEvent1();
  EXPECT_EQ(data.dailyPackage, "44");
  EXPECT_EQ(data.rankingeventindex, "8");
  // Ten days in microseconds, far outside a row that reaches one day to either side of the
  // device's date.
  PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap = -10 * kDay * eng::k_micros_per_second;
  // The row now says 9. Since the field still reads 8 afterwards, the row was not chosen.
  main.Set(1, Idx(Col::templateindex), "9");
  data.SetRankingEvent1();
  EXPECT_EQ(data.rankingeventindex, "8");

  // The sub-event choice ignores the gap, empties its fields first and lists an event once.
  GDM::ScheduleGrid& sub = GDM::rankingeventschedule8;
  RunningToday(sub, "5");
  // Starts without a list, so the single entry found later comes from the two calls below.
  PartOf<ProcessButtonSubEventsPart>(ui()).currentRankingEventList.reset();
  // Calling twice with the same running row tests the duplicate case: event 5 must be listed once.
  for (int call = 0; call < 2; ++call) {
    data.SetRankingEvent(data.rankingeventschduleindex8, data.rankingeventindex8, data.rankingEventReward8, sub, "0");
  }
  EXPECT_EQ(data.rankingeventindex8, "5");
  EXPECT_EQ(data.rankingEventReward8, "5");
  EXPECT_EQ(*PartOf<ProcessButtonSubEventsPart>(ui()).currentRankingEventList, std::vector<std::string>{"5"});
  EXPECT_EQ(Sent(), Log{});
  // The end date now lies before the start date, so no day fits the row.
  sub.Set(1, Idx(Col::enddate), devicetime::DateText(Now() - 2 * kDay));
  // With number 8 in place of 0 the call also stores the event number and asks for its dots, even
  // though no row runs.
  data.SetRankingEvent(data.rankingeventschduleindex8, data.rankingeventindex8, data.rankingEventReward8, sub, "8");
  EXPECT_EQ(data.rankingeventschduleindex8, "");
  EXPECT_EQ(data.rankingeventindex8, "");
  EXPECT_EQ(data.rankingEventReward8, "");
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).rankingeventNum, "8");
  EXPECT_EQ(Sent(), Log{"319,8,,"});
}

// In the reply '$' parts the grids, '#' ends a row and '*' ends a cell, and the first cell is the
// row number. "1*a*#" thus puts "a" in row 1 of the first grid, the empty part between the two '$'
// leaves the second grid empty, and "3*c*#" fills row 3 of the third.
TEST_F(RankingEventScreens, TheSubEventScheduleReplyFillsItsFiveGridsAndOpensTheList) {
  localserver::ReplyScript script;
  script.kind = 40;
  script.sub = 295;
  script.header = "40,True,295,1*a*#$$3*c*#";
  peer().add_game_script(script);
  PartOf<ProcessButtonRequestPart>(ui()).sendtotalpacket(Totalpacket_type::getSubRankingEvent, "", "", false);
  // The change of state comes from the reply and not from the request, so the grids are filled
  // once this wait ends.
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonCorePart>(ui()).curUIState == UI::subRankingEvent; }));
  EXPECT_EQ(GDM::rankingeventschedule3.Cell(1, 1), "a");
  EXPECT_TRUE(GDM::rankingeventschedule4.IsAbsent(1, 0));
  EXPECT_EQ(GDM::rankingeventschedule5.Cell(3, 1), "c");
  EXPECT_TRUE(GDM::rankingeventschedule6.IsAbsent(1, 0));
}

// The gates are tried in order. Guide 10 is refused with the tutorial message even when no event
// runs; next an event must be running; last comes the daily window, which guide 11 may ignore. At
// guide 11 the step count picks the picture: 0 shows the tutorial, 1 the normal one.
TEST_F(RankingEventScreens, ThePlayScreenGates) {
  struct Case {
    const char* name;
    int64_t guide;
    int64_t count;
    bool windowOpen;
    bool event;
    const char* refusal;  // null: the play screen opens
    const char* shown;
  } cases[] = {
      {"guide 10", 10, 0, true, true, "PB_TEXT_TUTORIALINPROGRESS", nullptr},
      {"guide 10 without an event", 10, 0, true, false, "PB_TEXT_TUTORIALINPROGRESS", nullptr},
      {"guide 11 at its first step, window closed", 11, 0, false, true, nullptr, "EventMain/EventTutorial"},
      {"guide 11 later, window closed", 11, 1, false, true, nullptr, "EventMain/EventPlay"},
      {"guide 11 without an event", 11, 0, true, false, "PB_TEXT_EVENTREWARDPERIOD", nullptr},
      {"guide 12, window open", 12, 0, true, true, nullptr, "EventMain/EventPlay"},
      {"guide 12, window closed", 12, 0, false, true, "PB_TEXT_EVENTWAITINGTIME", nullptr},
      {"guide 12 without an event", 12, 0, true, false, "PB_TEXT_EVENTREWARDPERIOD", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainEvent(c.windowOpen ? "0" : "5", c.windowOpen ? "24" : "5");
    // MainEvent has just filled the schedule, so a case without an event has to clear it
    // afterwards.
    if (!c.event) GDM::rankingeventschedule.Clear();
    PartOf<ProcessButtonEventDataPart>(ui()).rankingeventindex = c.event ? "1" : "";
    Player().Data_int[Int::guidemission_curid] = c.guide;
    Player().Data_int[Int::guidemission_curcount] = c.count;
    // Removes a time left by the previous case, so that the play screen has to ask.
    Idle();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingeventplay, "");
    // Only an opening or a closed window is expected to reach the time check; the other refusals
    // are given on the tutorial or the missing event.
    if (c.refusal == nullptr || std::string(c.refusal) == "PB_TEXT_EVENTWAITINGTIME") {
      // The screen waits for its time check before anything is built.
      EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventplayobj.get(), nullptr);
      EXPECT_TRUE(Has(Sent(), "256,2,,"));
    }
    if (c.refusal == nullptr) {
      ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).rankingeventplayobj.get() != nullptr; }));
      EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::rankingeventplay);
      eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).rankingeventplayobj.get();
      EXPECT_TRUE(screen->find(c.shown)->active_self());
      EXPECT_FALSE(screen->find("EventStore")->active_self());
      // The store is built together with the screen and stays hidden, so its four products must be
      // there before it is first opened.
      EXPECT_EQ(screen->find("EventStore/Grid")->child_count(), 4u);
      EXPECT_NE(screen->find("EventStore/Grid/Product4"), nullptr);
    } else {
      ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get() != nullptr; }));
      EXPECT_TRUE(BoxSays(c.refusal));
      EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventplayobj.get(), nullptr);
      // A refused player ends up in the state of the main event lobby and not in the play state
      // that was asked for.
      EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::rankingevent);
      CloseBox();
    }
  }
}

// A failed reply must not act like a time: the screen stays unbuilt although the guide, the event
// and the window would let it open.
TEST_F(RankingEventScreens, ThePlayScreenIsNotBuiltWhenItsTimeCheckGetsNoAnswer) {
  MainEvent("0", "24");
  PartOf<ProcessButtonEventDataPart>(ui()).rankingeventindex = "1";
  Player().Data_int[Int::guidemission_curid] = 12;
  TimeCheckReply("256,2,", "40,False,256");
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingeventplay, "");
  EXPECT_EQ(Sent(), Log{"256,2,,"});
  // Ten frames give the failed reply time to arrive, so the missing screen is not just a slow one.
  step(10);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventplayobj.get(), nullptr);
  EXPECT_EQ(At("UI Root/base/MainEvent"), nullptr);
}

// Only the value 1 shows the mark; an empty flag and 0 both hide it.
TEST_F(RankingEventScreens, TheLobbysSpecialMarkFollowsTheFlag) {
  for (const char* flag : {"", "0", "1"}) {
    SCOPED_TRACE(flag);
    MainEvent("0", "24");
    // Set after MainEvent, which rebuilds the row and would wipe the flag.
    GDM::rankingeventschedule.Set(1, Idx(Col::Specialflag), flag);
    Idle();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingevent, "");
    ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get() != nullptr; }));
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get()->find("RankReward/SpecialEvent")->active_self(), std::string(flag) == "1");
  }
}

// Two weekly plans are covered. On the 2026 dates Monday and Tuesday lead to lobby 8, Wednesday
// and Thursday to 9, Friday and Saturday to 10, and Sunday to the world map. On the 2019 dates
// Monday, Tuesday and Wednesday are one day each for 8, 9 and 10, and Thursday leads to the map.
// Entering the wrong lobby passes the player on to the right one.
TEST_F(RankingEventScreens, TheServerDimensionLobbiesFollowTheWeekday) {
  struct Case {
    const char* name;
    UI entered;
    int64_t now;
    UI lands;
  } cases[] = {
      {"94 on a late Monday", UI::rankingevent8, FromCivil(2026, 3, 16, 10), UI::rankingevent8},
      {"94 on a late Wednesday", UI::rankingevent8, FromCivil(2026, 3, 18, 10), UI::rankingevent9},
      {"94 on a late Sunday", UI::rankingevent8, FromCivil(2026, 3, 22, 10), UI::WorldMap},
      {"101 on a late Thursday", UI::rankingevent9, FromCivil(2026, 3, 19, 10), UI::rankingevent9},
      {"101 on a late Friday", UI::rankingevent9, FromCivil(2026, 3, 20, 10), UI::rankingevent10},
      {"103 on a late Saturday", UI::rankingevent10, FromCivil(2026, 3, 21, 10), UI::rankingevent10},
      {"103 on a late Tuesday", UI::rankingevent10, FromCivil(2026, 3, 17, 10), UI::rankingevent8},
      {"94 on an early Monday", UI::rankingevent8, FromCivil(2019, 12, 16, 10), UI::rankingevent8},
      {"94 on an early Tuesday", UI::rankingevent8, FromCivil(2019, 12, 17, 10), UI::rankingevent9},
      {"94 on an early Wednesday", UI::rankingevent8, FromCivil(2019, 12, 18, 10), UI::rankingevent10},
      {"101 on an early Wednesday", UI::rankingevent9, FromCivil(2019, 12, 18, 10), UI::rankingevent10},
      {"103 on an early Thursday", UI::rankingevent10, FromCivil(2019, 12, 19, 10), UI::WorldMap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetNow(c.now);
    // A gap left from an earlier case would shift the day, so the clock set above must count as it
    // is.
    PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap = 0;
    Idle();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(c.entered, "");
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, c.lands);
    const bool lobby = c.lands != UI::WorldMap;
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get() != nullptr, lobby);
    // On a day that leads to the world map no lobby exists, so there is nothing further to read.
    if (!lobby) continue;
    const std::string number = c.lands == UI::rankingevent8 ? "8" : c.lands == UI::rankingevent9 ? "9" : "10";
    // The number follows the lobby reached and not the one entered, for example 9 when lobby 8 is
    // entered on a late Wednesday.
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).rankingeventNum, number);
    const Log sent = Sent();
    // The rank request names the event the schedule runs today.
    const std::string& event = PartOf<ProcessButtonCorePart>(ui()).rankingeventindex_Temp;
    EXPECT_TRUE(Has(sent, "33," + event + ",1," + number)) << ::testing::PrintToString(sent);
    EXPECT_TRUE(Has(sent, "319," + number + ",,")) << ::testing::PrintToString(sent);
    eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get();
    EXPECT_TRUE(screen->find("IconNews")->active_self());
    EXPECT_TRUE(screen->find("BtnNormalReward")->active_self());
    EXPECT_THAT(test_support::ClickBindings(screen->find("Close")),
                ::testing::EndsWith("delayChangeUI(object, enum ProcessButton::UI_STATE 60)"));
  }
}

// The screen has two tab sets. The all-server set needs the flag 1 and the opening term passed. If
// the set is missing although the flag is 1, a remembered tab 3 falls back to 1; with an empty
// flag the tab stays 3. The request then carries the reward index of the tab (71, 81 or 131), the
// tab and the event number.
TEST_F(RankingEventScreens, TheMainRewardScreensTabSet) {
  struct Case {
    const char* name;
    const char* flag;
    bool termPassed;
    const char* tab;
    bool all;
    const char* request;
    const char* tabAfter;
  } cases[] = {
      {"all servers, term passed, all-server tab", "1", true, "3", true, "41,131,3,1", "3"},
      {"all servers, term passed, guild tab", "1", true, "2", true, "41,81,2,1", "2"},
      {"all servers, term not passed, all-server tab falls back", "1", false, "3", false, "41,71,1,1", "1"},
      {"all servers, term not passed, guild tab", "1", false, "2", false, "41,81,2,1", "2"},
      {"no all-server ranking, term passed", "0", true, "1", false, "41,71,1,1", "1"},
      {"no all-server ranking: the remembered tab is not touched", "", true, "3", false, "41,131,3,1", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainEvent("0", "24");
    GDM::ScheduleGrid& grid = GDM::rankingeventschedule;
    grid.Set(1, Idx(Col::rankingEventReward), "71");
    grid.Set(1, Idx(Col::rankingEventRewardGuild), "81");
    grid.Set(1, Idx(Col::rankingEventServerOpenFlag), c.flag);
    grid.Set(1, Idx(Col::rankingEventRewardServer), "131");
    // The server opened ten days ago. The fourth number of the terms decides: 5 days have passed,
    // 30 have not.
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate =
        devicetime::DateText(Now() - 10 * kDay) + " 00:00:00";
    PartOf<GameManagerOpenSchedulePart>(game()).admin_contentsOpenTerms = c.termPassed ? "0#0#0#5" : "0#0#0#30";
    // Stored before the state change, because the screen opens on the remembered tab.
    PartOf<ProcessButtonEventDataPart>(ui()).rankingeventplaytab = c.tab;
    Idle();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingeventreward, "");
    eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).rankingeventrewardobj.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->find("EventAll")->active_self(), c.all);
    EXPECT_EQ(screen->find("EventServer")->active_self(), !c.all);
    EXPECT_EQ(PartOf<ProcessButtonEventDataPart>(ui()).isCurrentRankingEventTotal, c.all);
    EXPECT_EQ(PartOf<ProcessButtonEventDataPart>(ui()).rankingeventplaytab, c.tabAfter);
    // The lists ask for the event's dots, then the tab asks for its list.
    EXPECT_EQ(Sent(), (Log{"319,1,,", c.request}));
    EXPECT_TRUE(sounds.empty()) << "the first tab plays no tab sound";
    const auto& claim = screen->find<eng::ui::Button>("Button")->on_click().entries();
    ASSERT_EQ(claim.size(), 1u);
    EXPECT_EQ(claim[0].method, "sendtotalpacket3");
    // The all-server tab button gets a click only when its set is in use.
    EXPECT_EQ(screen->find<eng::ui::Button>("EventAll/All")->on_click().entries().empty(), !c.all);
  }
  // Its close rebuilds the main lobby, which asks the time again.
  Sent();
  // Uses the screen left open by the last case of the loop.
  PartOf<ProcessButtonScreensPart>(ui()).rankingeventrewardobj.get()->find<eng::ui::Button>("MainNameTab/Close")->click();
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::rankingevent);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventrewardobj.get(), nullptr);
  EXPECT_TRUE(Has(Sent(), "256,1,,"));
}

// The lists by reward index, their slots, the tab switch and the claim's answer.
TEST_F(RankingEventScreens, TheRewardListsTabsAndClaim) {
  using Reward = GDM::rankingeventreward_;
  using Goods = GDM::goodstype_;
  // With these texts a rank line is easy to predict: a single rank reads "1th" and a span reads
  // "4-10th".
  for (const char* key : {"PB_TEXT_RANKING", "PB_TEXT_FROMRANKING"}) {
    TextManager::Instance().stringTable[key] = {std::string(key) == "PB_TEXT_RANKING" ? "th" : "-",
                                                std::string(key) == "PB_TEXT_RANKING" ? "th" : "-",
                                                std::string(key) == "PB_TEXT_RANKING" ? "th" : "-",
                                                std::string(key) == "PB_TEXT_RANKING" ? "th" : "-"};
  }
  rows.Fill(GDM::goodstype, {GridRows::Row("1", Goods::max, {{Goods::goodsid, "12"}, {Goods::icon, "gold"}})});
  rows.Fill(GDM::rankingeventreward,
            {GridRows::Row("1", Reward::max, {{Reward::type, "3"}, {Reward::startrank, "1"}, {Reward::endrank, "1"},
                                              {Reward::rewardtype1, "12"}, {Reward::rewardvalue1, "1"},
                                              {Reward::rewardtype2, "12"}, {Reward::rewardvalue2, "2"},
                                              {Reward::rewardtype3, "12"}}),
             GridRows::Row("2", Reward::max, {{Reward::type, "4"}, {Reward::startrank, "2"}, {Reward::endrank, "3"}}),
             GridRows::Row("3", Reward::max, {{Reward::type, "3"}, {Reward::startrank, "4"}, {Reward::endrank, "10"}})});
  // The guild rows are wider than the personal ones. Cell 1 is the reward index and cells 2 and 3
  // are the ranks; pairs of goods and count follow, the member's from cell 4 and the master's from
  // cell 24.
  std::vector<std::string> guildRow(44, "");
  guildRow[0] = "1";
  guildRow[1] = "8";
  guildRow[2] = guildRow[3] = "1";
  guildRow[4] = "12", guildRow[5] = "5";                          // a member reward
  guildRow[24] = "12", guildRow[25] = "9";                        // master rewards
  guildRow[26] = "12", guildRow[27] = "10";
  std::string guildText;
  // Joins the cells with commas. The test for an empty text works as a test for the first cell
  // because that cell is not empty.
  for (const auto& cell : guildRow) guildText += (guildText.empty() ? "" : ",") + cell;
  rows.Fill(GDM::rankingeventrewardguild, {guildText});
  rows.Fill(GDM::mainRankingEventRewardServer,
            {GridRows::Row("1", Reward::max, {{Reward::type, "13"}, {Reward::startrank, "1"}, {Reward::endrank, "5"},
                                              {Reward::rewardtype1, "12"}, {Reward::rewardvalue1, "3"},
                                              {Reward::rewardtype2, "12"}, {Reward::rewardvalue2, "7"}})});
  MainEvent("0", "24");
  GDM::ScheduleGrid& grid = GDM::rankingeventschedule;
  // The schedule picks the reward rows by their type column: 3 for the personal list, 8 for the
  // guild and 13 for all servers.
  grid.Set(1, Idx(Col::rankingEventReward), "3");
  grid.Set(1, Idx(Col::rankingEventRewardGuild), "8");
  grid.Set(1, Idx(Col::rankingEventServerOpenFlag), "1");
  grid.Set(1, Idx(Col::rankingEventRewardServer), "13");
  PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate = devicetime::DateText(Now() - 10 * kDay) + " 00:00:00";
  PartOf<GameManagerOpenSchedulePart>(game()).admin_contentsOpenTerms = "0#0#0#5";
  PartOf<ProcessButtonEventDataPart>(ui()).rankingeventplaytab = "1";
  Idle();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingeventreward, "");
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).rankingeventrewardobj.get();
  ASSERT_NE(screen, nullptr);
  step();
  const auto label = [](eng::Object* o, const char* path) { return o->find<eng::ui::Label>(path)->text(); };
  // Personal index 3: rows 1 and 3, in table order; a pair without a value draws nothing.
  eng::Object* personal = screen->find("NormalScroll/Grid");
  // Row 2 has type 4 and is left out.
  ASSERT_EQ(personal->child_count(), 2u);
  EXPECT_EQ(label(personal->child(0), "st"), "1th");
  EXPECT_EQ(label(personal->child(1), "st"), "4-10th");
  eng::Object* slots = personal->child(0)->find("Grid");
  // The third pair names goods but has no count, so two slots remain of three pairs.
  ASSERT_EQ(slots->child_count(), 2u);
  // A count of 1 is not written on the slot; larger counts are.
  EXPECT_EQ(label(slots->child(0), "needlevel"), "");
  EXPECT_EQ(label(slots->child(1), "needlevel"), "2");
  // The guild row: the master's two rewards under "Grid", the member's one under "Grid2".
  eng::Object* guild = screen->find("NormalScroll/Grid2");
  ASSERT_EQ(guild->child_count(), 1u);
  EXPECT_EQ(guild->child(0)->find("Grid")->child_count(), 2u);
  ASSERT_EQ(guild->child(0)->find("Grid2")->child_count(), 1u);
  EXPECT_EQ(label(guild->child(0)->find("Grid2")->child(0), "needlevel"), "5");
  // The all-server row's one slot shows its last pair.
  eng::Object* all = screen->find("AllServerScroll/Grid4");
  ASSERT_EQ(all->child_count(), 1u);
  EXPECT_EQ(label(all->child(0), "itemslot_items_dailypackage1/needlevel"), "7");
  EXPECT_TRUE(screen->find("NormalScroll/Grid")->active_self());
  EXPECT_FALSE(screen->find("EventRewardTotalLabel")->active_self());

  // Each tab click plays its sound, shows its list and leaves the claim with one binding.
  struct Tab {
    const char* button;
    const char* request;
    const char* shown;
  } tabs[] = {{"EventAll/Guild", "41,8,2,1", "NormalScroll/Grid2"},
              {"EventAll/All", "41,13,3,1", "AllServerScroll/Grid4"},
              {"EventAll/Solo", "41,3,1,1", "NormalScroll/Grid"}};
  // The screen starts on the personal tab, so going guild, all servers, personal makes every click
  // a real change.
  for (const Tab& t : tabs) {
    SCOPED_TRACE(t.button);
    Sent();
    sounds.clear();
    screen->find<eng::ui::Button>(t.button)->click();
    step();
    EXPECT_EQ(Sent(), Log{t.request});
    // Exactly one entry: a click must not play its sound twice, nor together with that of another
    // tab.
    EXPECT_EQ(sounds, std::vector<int32_t>{static_cast<int32_t>(SoundType::paper02)});
    EXPECT_TRUE(screen->find(t.shown)->active_self());
    EXPECT_EQ(screen->find<eng::ui::Sprite>(t.button)->color(), Util::GetRankingeventtabbutton(true));
    const auto& claim = screen->find<eng::ui::Button>("Button")->on_click().entries();
    // Each switch has to replace the claim's binding. If it added one, a single click would claim
    // for several tabs.
    ASSERT_EQ(claim.size(), 1u);
    EXPECT_EQ(claim[0].method, "sendtotalpacket3");
  }
  // The loop ended on the personal tab, so the guild button must be back in its unselected colour.
  EXPECT_EQ(screen->find<eng::ui::Sprite>("EventAll/Guild")->color(), Util::GetRankingeventtabbutton(false));

  // The claim's dot follows the tab's flag.
  PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(ProcessButtonRedPointPart::redpointtype_::rankingEventReward_personal, true);
  // The argument 0 reads the personal flag set above. With 2 the dot goes out although that flag
  // is still set, so another flag is read.
  PartOf<ProcessButtonEventRewardsPart>(ui()).mainEventRewardButtonReddot("0");
  EXPECT_TRUE(screen->find("Button/Dot")->active_self());
  PartOf<ProcessButtonEventRewardsPart>(ui()).mainEventRewardButtonReddot("2");
  EXPECT_FALSE(screen->find("Button/Dot")->active_self());

  // Two successful claims rebuild the lists without doubling rows; a failed one changes nothing.
  for (int claim = 0; claim < 2; ++claim) {
    test_support::ReceiveDataHeader(game(), "40,True,42,1,1,3");
    // The old rows go at the end of the frame; counting before this step could include them beside
    // the new ones.
    step();
  }
  EXPECT_EQ(personal->child_count(), 2u);
  EXPECT_EQ(guild->child_count(), 1u);
  // Drops what the successful claims sent, so the empty log below speaks for the failed claim
  // alone.
  Sent();
  test_support::ReceiveDataHeader(game(), "40,False,42,1,1,3");
  EXPECT_EQ(Sent(), Log{});
}

// The preview reads the sub-event reward table and lists the rows of the wanted type: type 9 gives
// one row and type 8 is skipped. It has no tabs, and its close leads to the event list instead of
// a lobby.
TEST_F(RankingEventScreens, ThePreviewListsTheSubEventRewardsAndClosesToTheEventList) {
  using Reward = GDM::rankingeventreward_;
  using Costume = GDM::GirlCostume_;
  // Goods 243 with the value 1 shows the name of costume row 1. Here the value picks a costume and
  // is not a count.
  rows.Fill(GDM::GirlCostume, {GridRows::Row("1", Costume::Max, {{Costume::name_key, "Swimsuit"}})});
  TextManager::Instance().stringTable["Swimsuit"] = {"Swimsuit", "Swimsuit", "Swimsuit", "Swimsuit"};
  rows.Fill(GDM::rankingeventrewardSub,
            {GridRows::Row("1", Reward::max, {{Reward::type, "9"}, {Reward::startrank, "1"}, {Reward::endrank, "1"},
                                              {Reward::rewardtype1, "243"}, {Reward::rewardvalue1, "1"}}),
             GridRows::Row("2", Reward::max, {{Reward::type, "8"}})});
  PartOf<ProcessButtonEventRewardsPart>(ui()).OpenRankingEventRewardPreview("9");
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).rankingeventrewardobj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->name(), "EventReward1");
  EXPECT_FALSE(popup->find("EventServer")->active_self());
  eng::Object* list = popup->find("NormalScroll/Grid");
  ASSERT_EQ(list->child_count(), 1u);
  eng::Object* slots = list->child(0)->find("Grid");
  ASSERT_EQ(slots->child_count(), 1u);
  EXPECT_EQ(slots->child(0)->find<eng::ui::Label>("needlevel")->text(), "Swimsuit");
  popup->find<eng::ui::Button>("MainNameTab/Close")->click();
  // The list is built after the close, so the state is read one frame later.
  step();
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::subRankingEvent);
}

// Kind 43: the reward is taken. On the open reward screen the claim button turns green and
// says so; its click stays. Without the screen the record changes nothing and the body goes on.
TEST_F(RankingEventScreens, TheRewardTakenRecordMarksTheClaimButtonDone) {
  TextManager::Instance().stringTable["GM_COMPLETION"] = {"Done", "Done", "Done", "Done"};
  // The body holds two records parted by '$'. The first is the taken reward, which has no screen
  // to mark; the second sets the level to 77 and proves that reading went on.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "43,,$0,3,77"), ReplyBodyResult::completed);
  EXPECT_EQ(Player().Data_int[Int::lv], 77) << "the records after it still apply";

  MainEvent("0", "24");
  Idle();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingeventreward, "");
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).rankingeventrewardobj.get();
  ASSERT_NE(screen, nullptr);
  const auto* claim = screen->find<eng::ui::Sprite>("Button");
  ASSERT_NE(claim, nullptr);
  // Remembered before the record arrives, to show afterwards that no click was added or removed.
  const std::size_t clicks = screen->find<eng::ui::Button>("Button")->on_click().entries().size();
  // The values x and y are neither empty nor numbers, and the record still marks the button.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "43,x,y"), ReplyBodyResult::completed);
  EXPECT_EQ(screen->find<eng::ui::Label>("Button/Label")->text(), "Done");
  const eng::ui::Color green{0, 1, 0, 1};
  EXPECT_EQ(claim->color(), green);
  EXPECT_EQ(claim->sprite_name(), "btn_green") << "only the tint changes";
  EXPECT_EQ(screen->find<eng::ui::Button>("Button")->on_click().entries().size(), clicks);
}

TEST_F(RankingEventScreens, SubEventRewardScreensKeepTheLobbysEventAndOpenOnTheirTab) {
  // Event 6 is the guild event: its lobby asks for the guild members and its reward screen
  // opens on the guild tab.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingevent6, "");
  // Taken once, since Sent() empties the record and both checks need the same log.
  const Log lobby = Sent();
  EXPECT_TRUE(Has(lobby, "11,0,-2,")) << ::testing::PrintToString(lobby);
  // The second field is empty because no event runs in this schedule; the 2 is the guild tab and
  // the 6 the event number.
  EXPECT_TRUE(Has(lobby, "33,,2,6")) << ::testing::PrintToString(lobby);
  EXPECT_EQ(PartOf<ProcessButtonEventDataPart>(ui()).rankingeventplaytab, "2");
  sounds.clear();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingeventreward6, "");
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).rankingeventNum, "6");
  // Without a running event the dots are not asked for, so the list request stands alone.
  EXPECT_EQ(Sent(), Log{"41,,2,6"});
  EXPECT_TRUE(sounds.empty());
  // A sub-event has neither of the two tab sets of the main reward screen.
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).rankingeventrewardobj.get()->find("EventServer")->active_self());
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).rankingeventrewardobj.get()->find("EventAll")->active_self());
  // The server-dimension reward screens play their sound on entry; on a Wednesday event 9's
  // schedule runs, so its red dots are asked and its rewards named.
  SetNow(FromCivil(2026, 3, 18, 10));
  // Comes after the clock is moved, because the row's dates are taken from the current day.
  RunningToday(GDM::rankingeventschedule9, "9");
  PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap = 0;
  Idle();
  Sent();
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingeventreward9, "");
  EXPECT_TRUE(std::find(sounds.begin(), sounds.end(), static_cast<int32_t>(SoundType::Button12)) != sounds.end());
  EXPECT_EQ(Sent(), (Log{"319,9,,", "41,9,1,9"}));
}

// The request carries the schedule's unique table index. For an event with the total flag 1 the
// guild index follows after '#', giving 0#77; with the flag 0 the last field is a plain 0.
TEST_F(RankingEventScreens, TheGuildEventsContributionNamesTheGuildOnlyForATotalEvent) {
  struct Case {
    const char* totalFlag;
    const char* sent;
  } cases[] = {{"1", "123,0,U7,0#77"}, {"0", "123,0,U7,0"}};
  // Must be set before the lobby is entered or the button clicked, since it is the number expected
  // after the '#'.
  Player().Data_int[Int::guildindex] = 77;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.totalFlag);
    rows.Fill(GDM::rankingevent, {GridRows::Row("1", Event::max, {}),
                                   GridRows::Row("2", Event::max, {{Event::prefab_lobby, "EventContents"},
                                                                   {Event::totalFlag, c.totalFlag}})});
    RunningToday(GDM::rankingeventschedule6, "2");
    // Set after RunningToday, which clears the grid.
    GDM::rankingeventschedule6.Set(1, Idx(Col::uniquetableindex), "U7");
    Idle();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingevent6, "");
    ASSERT_NE(PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get(), nullptr);
    // Removes the lobby's own requests, so the log after the click holds just the contribution.
    Sent();
    auto* contribute = PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get()->find<eng::ui::Button>("Contribute");
    EXPECT_EQ(contribute->on_click().entries().size(), 1u);
    // The guild event's own lobby template shows the button; the fallback keeps it hidden.
    contribute->object().set_active(true);
    contribute->click();
    EXPECT_EQ(Sent(), Log{c.sent});
  }
}

// Shows the list first with no running sub-event and then with one. The dot request names the
// running events, each number ended by '#': an empty field at first, then "3#".
TEST_F(RankingEventScreens, TheEventListShowsTheRunningSubEventsAndAsksForTheirDots) {
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::subRankingEvent, "");
  EXPECT_EQ(Sent(), Log{"319,,,"});
  eng::Object* list = PartOf<ProcessButtonScreensPart>(ui()).subRankingobj.get();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->find("SelectScrollView/Grid")->child_count(), 0u);

  rows.Fill(GDM::rankingevent, {GridRows::Row("1", Event::max, {}),
                                 GridRows::Row("2", Event::max, {{Event::prefab_lobby, "EventContents2"}})});
  // The row sits in the schedule of event 3 and points to row 2 of the event table, so the item
  // belongs to number 3 while its lobby template comes from row 2.
  RunningToday(GDM::rankingeventschedule3, "2");
  GDM::rankingeventschedule3.Set(1, Idx(Col::rankingEventReward), "1");  // the special mark
  // Entering the same state again rebuilds the list, which reads the schedules at that moment. The
  // old list pointer is stale after this and is fetched anew below.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::subRankingEvent, "");
  EXPECT_EQ(Sent(), Log{"319,3#,,"});
  list = PartOf<ProcessButtonScreensPart>(ui()).subRankingobj.get();
  ASSERT_EQ(list->find("SelectScrollView/Grid")->child_count(), 1u);
  eng::Object* item = list->find("SelectScrollView/Grid")->child(0);
  EXPECT_TRUE(item->find("SpecialEvent")->active_self());
  // The items are also kept by event number, so a later update can find the item of event 3
  // without searching the grid.
  EXPECT_EQ(PartOf<ProcessButtonSubEventListPart>(ui()).subEventListDict.at(3).get(), item);
  EXPECT_EQ(PartOf<ProcessButtonEventDataPart>(ui()).rankingeventindex3, "2");
  // Its item opens event 3's lobby.
  item->get<eng::ui::Button>()->click();
  step();
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::rankingevent3);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).rankingeventNum, "3");
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get()->name(), "EventContents2");
}

TEST_F(RankingEventScreens, TheScheduleRequestStoresTodayFirst) {
  // Starts as true so that the reset by the request can be seen.
  PartOf<ProcessButtonCorePart>(ui()).bSubRankingeventLobbyReddotCheck = true;
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::getSubRankingEvent, "");
  EXPECT_FALSE(PartOf<ProcessButtonCorePart>(ui()).bSubRankingeventLobbyReddotCheck);
  // The key joins the server id and the id, so each such pair has its own stored day. The value is
  // the bare date without a time.
  EXPECT_EQ(GamePlatform::settings->get_text(FileManager::ServerID + "_" + FileManager::id + "_SubEventDaily"),
            devicetime::DateText(Now()));
  EXPECT_TRUE(Has(Sent(), "295,,,"));
}

// From the lobby's event banner into the main event's lobby, its play screen and back,
// with the local server answering every request.
TEST_F(RankingEventScreens, FromTheLobbyIntoTheMainEventAndBack) {
  MainEvent("0", "24");
  // Position 12 lets the normal play screen open; 10 would be refused and 11 could show the
  // tutorial.
  Player().Data_int[Int::guidemission_curid] = 12;
  eng::Object* banner = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get()->find("EventBanner/Hunting");
  ASSERT_NE(banner, nullptr);
  banner->get<eng::ui::Button>()->click();
  // The banner leads through the time check, so the lobby appears only after a reply.
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get() != nullptr; }));
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::rankingevent);
  // The store entry asks the time, then the play info of the event.
  Sent();
  PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get()->find<eng::ui::Button>("Ready/base")->click();
  // (The request helper sends the ranking tab in place of the empty second value.)
  EXPECT_EQ(Sent(), (Log{"256,4,,", "35,1,1,1"}));
  // The play-info reply opens the play screen; today is a hot time of this server.
  PartOf<GameManagerBonusSettingsPart>(game()).admin_RankingeventBuff = devicetime::DateText(Now() - kDay) + " 00:00:00";
  // Builds "1#start#end#150%#0,99999" around the start date stored just above. The right side is
  // worked out before the assignment, so the old value can be part of the new one. Yesterday to
  // tomorrow makes the bonus run now.
  PartOf<GameManagerBonusSettingsPart>(game()).admin_RankingeventBuff =
      "1#" + PartOf<GameManagerBonusSettingsPart>(game()).admin_RankingeventBuff + "#" + devicetime::DateText(Now() + kDay) +
      " 18:30:00#150%#0,99999";
  // The first place takes the rate and the second the end time without its seconds, which gives
  // "150% 18:30".
  TextManager::Instance().stringTable["PB_TEXT_EVENTINBONUSTIMEBUFFRATE"] = {"{0} {1}", "{0} {1}", "{0} {1}", "{0} {1}"};
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::rankingeventplay, "");
  // The wait covers the time check and the play information that come before the screen.
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).rankingeventplayobj.get() != nullptr; }));
  eng::Object* play = PartOf<ProcessButtonScreensPart>(ui()).rankingeventplayobj.get();
  EXPECT_TRUE(play->find("HotTime")->active_self());
  EXPECT_EQ(play->find<eng::ui::Label>("HotTime/BonusText")->text(), "150% 18:30");
  play->find<eng::ui::Button>("StoreButton")->click();
  // The store is part of the play screen and is merely shown or hidden, so one frame is enough and
  // no reply is needed.
  step();
  EXPECT_TRUE(play->find("EventStore")->active_self());
  play->find<eng::ui::Button>("EventStore/Close")->click();
  step();
  EXPECT_FALSE(play->find("EventStore")->active_self());
  play->find<eng::ui::Button>("Close")->click();
  // Closing goes back through the lobby's time check, so the lobby has to be waited for.
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get() != nullptr; }));
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventplayobj.get(), nullptr);
  PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get()->find<eng::ui::Button>("Close")->click();
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonCorePart>(ui()).curUIState == UI::lobby; }));
  // The event lobby must be gone once the normal lobby is reached, or two screens would stay open
  // at once.
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).rankingeventobj.get(), nullptr);
}

}  // namespace
