/*
 * Drives the hunt search screen on the game stage, from the player's slots and small tables to its
 * labels, buttons, requests and replies. A test sets the slots first, opens the screen or calls a
 * handler, lets stage time pass, and then reads the object tree or the recorded requests. Both
 * sides share the player's slots and the start-choice part's girl arrays, so loops over cases
 * reset whatever an earlier case could leave behind. Request checks take a mark from RequestCount
 * beforehand and look only at what was sent after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/girls/game_manager_start_choice_part.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/girls/process_button_girl_search_part.h"
#include "game/girls/process_button_search_count_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using GDM = GameDataManager;
using Sys = GDM::systemdataTemplate_;
using Vip = GDM::vipTemplate_;
using test_support::ClickBindings;
using test_support::GridRows;
using ::testing::HasSubstr;

// SentData picks requests by these numbers. The search reply in the last test starts with the same
// 15 as its request.
constexpr int32_t kChoiceFromArea = 15;
constexpr int32_t kHuntAtOnce = 60;
constexpr int32_t kSearchReward = 31;

// The search screen over the real stage, with small tables: area 1 has 5 hunts a day
// (VIP grade 1 adds 2, grade 2's cell is empty), 30 hours to regain one, a gauge of 100.
class SearchScreen : public GameStageFixture {
 protected:
  // The base stage must be up before the tables, texts and slots are replaced. The default is
  // level 50 with VIP grade 2, whose bonus cell is empty, so area 1's maximum is the plain 5.
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    // GridRows fills from row 1, so the row with id n sits at position n - 1: id 40 goes to
    // rows[39], and the vector needs 87 places to reach id 87. The rows between stay blank.
    std::vector<std::string> rows(87, "");
    const auto row = [](int id, std::vector<std::pair<Sys, std::string>> cells) {
      return GridRows::Row(std::to_string(id), Sys::max, cells);
    };
    for (int area = 1; area <= 3; ++area) {
      rows[static_cast<size_t>(area + 8)] =
          row(area + 9, {{Sys::value1, "P" + std::to_string(area)}, {Sys::value2, "AREA_" + std::to_string(area)}});
    }
    // These three values serve as the level limits of areas 1, 2 and 3; the lock test below uses
    // level 10 against them.
    rows[39] = row(40, {{Sys::value1, "1"}, {Sys::value2, "10"}, {Sys::value3, "99"}});
    rows[44] = row(45, {{Sys::value1, "100"}});
    rows[65] = row(66, {{Sys::value1, "1"}, {Sys::value2, "500"}});
    rows[66] = row(67, {{Sys::value1, "2"}, {Sys::value2, "20"}});
    rows[67] = row(68, {{Sys::value1, "2"}, {Sys::value2, "30"}});
    rows[80] = row(81, {{Sys::value1, "2"}, {Sys::value2, "900"}});
    rows[83] = row(84, {{Sys::value1, "5"}});
    rows[86] = row(87, {{Sys::value1, "30"}});
    m_rows.Fill(GDM::systemdataTemplate, rows);
    m_rows.Fill(GDM::vipTemplate, {GridRows::Row("1", Vip::max, {{Vip::AddMaxGangNamHuntingCount, "2"}}),
                                   GridRows::Row("2", Vip::max, {})});
    auto& texts = TextManager::Instance().stringTable;
    texts["PB_TEXT_DOHUNTINGDEFAULT"] = {"Hunt", "Hunt", "Hunt", "Hunt"};
    texts["PB_TEXT_DOHUNTING"] = {"Hunt {0}/{1}", "Hunt {0}/{1}", "Hunt {0}/{1}", "Hunt {0}/{1}"};
    texts["PB_TEXT_FREECOUNT2"] = {" free {0}", " free {0}", " free {0}", " free {0}"};
    texts["UI_Search_Choice_Title_1"] = {"Second", "Second", "Second", "Second"};
    Player().Data_int[Int::lv] = 50;
    Player().Data_int[Int::vipTotalcrystallastgrade] = 2;
    // Clears what was recorded during the set-up, so it has to come last.
    ClearRecords();
  }
  playerinfo& Player() { return ::Player(game()); }
  void Open() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::searching, "");
    // One step lets the screen switch take effect before a test looks for its objects.
    step();
  }
  // Gives null when the screen is gone or the item does not exist; LabelAt and Shown accept that
  // null.
  eng::Object* Item(int area) {
    eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).searchobj.get();
    return screen != nullptr ? screen->find("scrollview/NumberOfCace/SearchItem_" + std::to_string(area)) : nullptr;
  }
  // A missing label comes back as "(none)", so a wrong path fails as a readable text mismatch
  // instead of a crash.
  static std::string LabelAt(eng::Object* root, const std::string& path) {
    auto* label = root != nullptr ? root->find<eng::ui::Label>(path) : nullptr;
    return label != nullptr ? label->text() : "(none)";
  }
  // Looks at the object's own flag and not at its parents'. A missing object counts as hidden.
  static bool Shown(eng::Object* root, const std::string& path) {
    eng::Object* obj = root != nullptr ? root->find(path) : nullptr;
    return obj != nullptr && obj->active_self();
  }
  // The clock is a repeating call found by its method name, so this string must follow a renaming
  // of the method.
  bool ClockRunning() { return AsBehaviour(ui()).is_invoking("UpdateHuntingPointRegenTime"); }
  // Replaces the world's wall clock; the argument is in seconds, while the clock counts in
  // microseconds.
  void SetNow(int64_t seconds) {
    world().set_wall_clock(std::make_unique<eng::ManualWallClock>(seconds * eng::k_micros_per_second, true));
  }

  GridRows m_rows;
};

// Area 1 counts its hunts against the day's maximum (an empty VIP cell adds nothing); the
// clock shows and runs only while hunts are missing, the finish button only while some are
// left, and refreshing leaves one counter line and one clock.
TEST_F(SearchScreen, AreaOneShowsItsHuntsClockAndFinishButtonByTheCount) {
  struct Case {
    const char* name;
    int64_t cur;
    int64_t vipGrade;
    std::string text;
    bool clock, finish;
  } cases[] = {
      {"none left", 0, 2, "Hunt\n0 / 5", true, false},
      {"some left", 3, 2, "Hunt\n3 / 5", true, true},
      {"all left", 5, 2, "Hunt\n5 / 5", false, true},
      {"VIP bonus", 5, 1, "Hunt\n5 / 7", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stops a clock left running by the case before, so that ClockRunning speaks only for this
    // one.
    AsBehaviour(ui()).cancel_invoke("UpdateHuntingPointRegenTime");
    Player().Data_int[Int::dailyhuntingcount] = c.cur;
    Player().Data_int[Int::vipTotalcrystallastgrade] = c.vipGrade;
    Open();
    eng::Object* item = Item(1);
    ASSERT_NE(item, nullptr);
    // The refresh is called twice on purpose: a second call must replace the counter line and not
    // append another.
    PartOf<ProcessButtonGirlRoadPart>(ui()).updateHuntingGangnam();
    PartOf<ProcessButtonGirlRoadPart>(ui()).updateHuntingGangnam();
    // With VIP grade 1 the maximum is 5 + 2 = 7, so the same five hunts that were full before now
    // leave two missing and the clock runs.
    EXPECT_EQ(LabelAt(item, "Search"), c.text);
    EXPECT_EQ(Shown(item, "Time"), c.clock);
    EXPECT_EQ(ClockRunning(), c.clock);
    EXPECT_EQ(Shown(item, "BtnFinish"), c.finish);
    EXPECT_EQ(Shown(item, "Search/On"), c.finish);
  }
}

// Areas 2 and 3 show their free hunts after the title; every area is named, level-locked
// by the table and bound to its search.
TEST_F(SearchScreen, AreasShowFreeHuntsLocksAndBindTheirSearch) {
  Player().Data_int[Int::dailyhuntingcount2] = 2;
  Player().Data_int[Int::dailyhuntingcount3] = 0;
  // Level 10 equals area 2's limit and is below area 3's 99, so the limit itself already opens an
  // area.
  Player().Data_int[Int::lv] = 10;
  Open();
  // The text is the title followed directly by the free-hunt text, which brings its own leading
  // space.
  EXPECT_EQ(LabelAt(Item(2), "Search3"), "Second free 2");
  EXPECT_TRUE(Shown(Item(2), "Search3/On"));
  // Area 3 has no free hunts here, so it shows only the default text and its mark is off.
  EXPECT_EQ(LabelAt(Item(3), "Search3"), "Hunt");
  EXPECT_FALSE(Shown(Item(3), "Search3/On"));
  EXPECT_EQ(LabelAt(Item(3), "Search2/Label"), "900");
  EXPECT_EQ(LabelAt(Item(2), "price/Sprite/Label"), "20");
  struct Lock {
    int area;
    bool locked;
  } locks[] = {{1, false}, {2, false}, {3, true}};
  for (const Lock& l : locks) {
    SCOPED_TRACE(l.area);
    EXPECT_EQ(Shown(Item(l.area), "failBack"), l.locked);
    // This button is hidden in all three areas, yet its binding exists and can be read. It passes
    // "10", the area that asks for confirmation in the sending test.
    EXPECT_FALSE(Shown(Item(l.area), "Search2"));
    EXPECT_THAT(ClickBindings(Item(l.area)->find("Search2")), HasSubstr("\"10\""));
    // Area 1 has its search on another button than areas 2 and 3.
    const char* button = l.area == 1 ? "Search" : "Search3";
    EXPECT_THAT(ClickBindings(Item(l.area)->find(button)),
                HasSubstr("sendsearchgirl(")) << ClickBindings(Item(l.area)->find(button));
    // The quotes are part of the match, so area 1 is not found inside an argument of "10".
    EXPECT_THAT(ClickBindings(Item(l.area)->find(button)), HasSubstr("\"" + std::to_string(l.area) + "\""));
  }
}

// A search goes out by area and flag; area 1 without hunts and the luxury hunt send nothing
// themselves (a message, a confirmation).
TEST_F(SearchScreen, SearchSendsByAreaOrRefuses) {
  struct Case {
    std::string area;
    bool research;
    int64_t huntsLeft;
    std::vector<std::string> sent;
    bool box, dialog;
  } cases[] = {
      {"1", false, 2, {"1,False"}, false, false},
      {"1", false, 0, {}, true, false},
      {"2", false, 0, {"2,False"}, false, false},
      {"3", true, 0, {"3,True"}, false, false},
      {"10", false, 0, {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area + (c.research ? " again" : ""));
    // A box or dialog left open by the case before would make the alive checks true, so both are
    // destroyed and a step is run first.
    if (eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()) box->destroy();
    if (eng::Object* ask = PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get()) ask->destroy();
    step();
    Player().Data_int[Int::dailyhuntingcount] = c.huntsLeft;
    const size_t from = RequestCount();
    PartOf<ProcessButtonGirlSearchPart>(ui()).sendsearchgirl(nullptr, c.area, c.research);
    advance(0.3f);
    EXPECT_EQ(SentData(kChoiceFromArea, from), c.sent);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive(), c.box);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive(), c.dialog);
    // The chosen area is stored even when nothing is sent, as with area 1 without hunts and area
    // 10.
    EXPECT_EQ(GirlsStateOf(ui()).searchgirlAreaIndex, std::stoi(c.area));
  }
}

// The finish button reads the hunts left when it is clicked, not when it was built.
TEST_F(SearchScreen, FinishAtOnceReadsTheCountAtTheClick) {
  Player().Data_int[Int::dailyhuntingcount] = 3;
  Open();
  EXPECT_EQ(ClickBindings(Item(1)->find("BtnFinish")), "OnClickHuntingCompleteAtOnce()");
  const size_t from = RequestCount();
  // The screen was built with three hunts, so its button is still showing when the slot drops to
  // 0; the handler is called directly and must refuse by itself.
  Player().Data_int[Int::dailyhuntingcount] = 0;
  PartOf<ProcessButtonGirlRoadPart>(ui()).OnClickHuntingCompleteAtOnce();
  EXPECT_TRUE(SentData(kHuntAtOnce, from).empty());
  Player().Data_int[Int::dailyhuntingcount] = 1;
  PartOf<ProcessButtonGirlRoadPart>(ui()).OnClickHuntingCompleteAtOnce();
  // The mark still dates from before both calls, so the single entry also confirms that the
  // refused one sent nothing later.
  EXPECT_EQ(SentData(kHuntAtOnce, from), std::vector<std::string>{"1"});
}

// The regeneration clock counts down from the slot's time plus the table's hours, in total
// hours; it stops itself once the screen is gone.
TEST_F(SearchScreen, RegenClockShowsTotalHoursAndStopsWithTheScreen) {
  // The same moment as the slot's text below, so each case's elapsed seconds count from the start
  // of the 30 hours.
  const int64_t from = devicetime::FromCivil(2026, 3, 1, 8, 0, 0);
  Player().Data_string[Str::HuntingPointRegenTime] = "2026-03-01 08:00:00";
  Player().Data_int[Int::dailyhuntingcount] = 4;
  struct Case {
    int64_t elapsed;
    std::string shown;
  } cases[] = {{0, "30:00:00"}, {3600 + 61, "28:58:59"}, {29 * 3600, "01:00:00"}, {31 * 3600, "00:00:00"}};
  // 3661 seconds off 108000 leave 104339, which is 28:58:59. After 31 hours the rest would be
  // negative and is held at zero.
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    SetNow(from + c.elapsed);
    PartOf<ProcessButtonGirlRoadPart>(ui()).UpdateHuntingPointRegenTime();
    EXPECT_EQ(LabelAt(Item(1), "Time"), c.shown);
    // The clock's tick rewrites the counter on one line, unlike the two-line text of the refresh.
    // The count stays 4 even after the time has run out, so the tick itself adds no hunt.
    EXPECT_EQ(LabelAt(Item(1), "Search"), "Hunt 4/5");
  }
  // The clock must be seen running first; without that, the last check would also pass if it had
  // never started.
  ASSERT_TRUE(ClockRunning());
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
  // The clock is left time to tick again after the switch, since it is the tick that finds the
  // screen gone.
  advance(1.5f);
  EXPECT_FALSE(ClockRunning());
}

// The gauge is clamped to 0..1 while its label shows the raw points; the reward mark shows
// at exactly full; the timed content's marks follow its state.
TEST_F(SearchScreen, GaugeAndTimedContentMarksFollowTheSlots) {
  struct Case {
    int64_t points, killing;
    float gauge;
    std::string label;
    bool reward, finished;
  } cases[] = {
      {-5, 0, 0.0f, "-5/100", false, false}, {0, 0, 0.0f, "0/100", false, false},
      {40, -1, 0.4f, "40/100", false, true}, {100, 0, 1.0f, "100/100", true, false},
      {150, -1, 1.0f, "150/100", false, true},
  };
  Open();
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(ui()).searchobj.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Player().Data_int[Int::searchcount] = c.points;
    Player().Data_int[Int::killing_search] = c.killing;
    // The ticket slot gets a value one above the points, so a label reading the wrong slot would
    // show.
    Player().Data_int[Int::HuntingTicket] = c.points + 1;
    PartOf<ProcessButtonSearchCountPart>(ui()).UpdateSearchCount(0);
    EXPECT_FLOAT_EQ(screen->find<eng::ui::ProgressBar>("SearchGageBar (1)/Gage")->value(), c.gauge);
    EXPECT_EQ(LabelAt(screen, "SearchGageBar (1)/Label (1)"), c.label);
    EXPECT_EQ(LabelAt(screen, "HuntingTicket/TicketScore"), std::to_string(c.points + 1));
    EXPECT_EQ(Shown(screen, "SearchGageBar (1)/RewardButton/OnEffect"), c.reward);
    // A killing_search of -1 means finished and 0 does not; the first two marks are the opposite
    // of the third.
    EXPECT_EQ(Shown(screen, "RightMenu/On"), !c.finished);
    EXPECT_EQ(Shown(screen, "RightMenu/Run/FXOnOff"), !c.finished);
    EXPECT_EQ(Shown(screen, "RightMenu/Run/Border/Finish"), c.finished);
  }
  const size_t from = RequestCount();
  // The slots still hold the last case's 150 points, so the request goes out although the reward
  // mark is off.
  PartOf<ProcessButtonSearchCountPart>(ui()).OnClickSearchCountReward();
  EXPECT_EQ(SentData(kSearchReward, from), std::vector<std::string>{""});
}

// The search reply stores the four girls and opens the found girls after the waiting popup
// on success; either way the finished marks follow field 3.
TEST_F(SearchScreen, SearchReplyStoresGirlsAndMarksFinished) {
  struct Case {
    const char* header;
    std::array<int32_t, 4> ids;
    bool finished;
    bool opens;
  } cases[] = {
      {"15,True,7#8#9#10#11,1", {7, 8, 9, 10}, true, true},
      {"15,True,3#4,0", {3, 4, 0, 0}, false, true},
      {"15,False,,1", {5, 5, 5, 5}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    // A successful case ends on the found-girls screen, so each case has to return to the search
    // screen first.
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::searching, "");
    step();
    // 5 is in neither successful list, so a place that was not written shows up. The marks start
    // at the opposite of the expected value for the same reason.
    PartOf<GameManagerStartChoicePart>(game()).choicegirlids.fill(5);
    PartOf<GameManagerStartChoicePart>(game()).choicegirllistIDs.fill(!c.finished);
    test_support::ReceiveDataHeader(game(), c.header);
    EXPECT_EQ(PartOf<GameManagerStartChoicePart>(game()).choicegirlids, c.ids);
    for (const bool mark : PartOf<GameManagerStartChoicePart>(game()).choicegirllistIDs) EXPECT_EQ(mark, c.finished);
    // The found girls open only after the waiting popup, so time has to pass before the state is
    // read. The refused case waits as long, so a late opening would be noticed.
    advance(0.8f);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState == UI::searchchoice, c.opens);
  }
}

}  // namespace
