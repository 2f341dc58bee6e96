/*
 * Checks the table that gives each UI state its build, back key path and request, and the switch
 * code that acts on it. The table test needs no stage; the others call ChangeUI, SwitchUI,
 * changeMenu or the delayed forms on a running one and read the resulting states, objects,
 * packets, sounds and log lines. Within a test the stage is not reset between cases, so a case can
 * start from the state the one before it left, and the order of the cases matters. A build runs
 * inside the switch call itself, while packets are compared after some frames have run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/ui_manager.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/player/slot_array.h"
#include "game/items/game_manager_girl_list_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/request_kinds.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_state_cases.h"
#include "support/game_stage_fixture.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using T = Totalpacket_type;

// Casts without a range check, so that tests can also pass numbers outside the list of 1 to 131,
// such as 0, 132 or -7.
UI State(int32_t n) { return static_cast<UI>(n); }

// The table is written once; these pin its shape against the list of states.
TEST(UIStateCases, EveryStateIsRoutedOnceToItsBuildAndEndings) {
  // The address comparison below holds only while this is a view of the storage that
  // FindUIStateCase searches; a copied table would have addresses of its own.
  const auto cases = ui::UIStateCases();
  ASSERT_EQ(cases.size(), 131u);
  // State n must sit at index n - 1, for example state 10 at index 9. With the size fixed at 131,
  // this rules out gaps, duplicates and a changed order at once.
  for (int32_t n = 1; n <= 131; ++n) {
    EXPECT_EQ(static_cast<int32_t>(cases[static_cast<size_t>(n - 1)].state), n);
    EXPECT_EQ(ui::FindUIStateCase(State(n)), &cases[static_cast<size_t>(n - 1)]);
  }
  for (int32_t n : {0, 132, -1}) EXPECT_EQ(ui::FindUIStateCase(State(n)), nullptr) << n;

  // The first two sets split the states without a build by whether they send a request. The
  // requests map takes builds into account nowhere, so a state such as 93, which is in the map but
  // not in requestOnly, has both a build and a request.
  std::set<int32_t> nothing, requestOnly;
  std::map<int32_t, T> requests;
  std::map<int32_t, std::string> backKeys;
  for (const UIStateCase& c : cases) {
    const auto n = static_cast<int32_t>(c.state);
    if (c.build == nullptr && c.request == T::None) nothing.insert(n);
    if (c.build == nullptr && c.request != T::None) requestOnly.insert(n);
    if (c.request != T::None) requests[n] = c.request;
    if (!c.backKey.empty()) backKeys[n] = std::string(c.backKey);
    if (c.lobbyRecheck != nullptr) {
      // This only limits which states may have a recheck and would pass if neither had one. The
      // last two checks of the test require both and pin the flag each one uses.
      EXPECT_TRUE(n == 29 || n == 116) << n;
    }
  }
  EXPECT_EQ(nothing, (std::set<int32_t>{24, 27, 32, 51, 52, 53, 54, 55, 56, 67, 68, 79, 123}));
  EXPECT_EQ(requestOnly, (std::set<int32_t>{42, 64, 82, 96, 112}));
  EXPECT_EQ(requests, (std::map<int32_t, T>{{42, T::rewardlastevent},
                                            {64, T::DirtyFightMainInfo},
                                            {82, T::noticemessage},
                                            {93, T::pointStoreList},
                                            {96, T::DirtyFightTotalMainInfo},
                                            {97, T::DirtyFightTotalEnter},
                                            {100, T::HallofFame},
                                            {105, T::OnePunchRanking},
                                            {106, T::OnePunchRankingInReward},
                                            {107, T::OnePunchSelectGirl},
                                            {112, T::getCoffeeHouseInfo},
                                            {116, T::getSubRankingEvent},
                                            {117, T::ContestRewardReddot}}));
  std::set<int32_t> backKeyStates;
  for (const auto& [n, path] : backKeys) backKeyStates.insert(n);
  EXPECT_EQ(backKeyStates,
            (std::set<int32_t>{28, 30, 35, 43, 44, 46, 47, 48, 49, 59, 87, 98, 109, 110, 114, 115, 122}));
  // Sample paths, one of them a bare child name. The set of states is compared before this because
  // operator[] adds an entry for a state that is absent.
  EXPECT_EQ(backKeys[28], "MainNameTab/Close");
  EXPECT_EQ(backKeys[43], "FirstCharge/Close");
  EXPECT_EQ(backKeys[49], "Close");
  EXPECT_EQ(backKeys[114], "TopTitle/Close");
  EXPECT_EQ(ui::FindUIStateCase(UI::rankingevent)->lobbyRecheck, &ProcessButtonCorePart::bRankingeventLobbyReddotCheck);
  EXPECT_EQ(ui::FindUIStateCase(UI::getSubRankingEvent)->lobbyRecheck,
            &ProcessButtonCorePart::bSubRankingeventLobbyReddotCheck);
}

// Extends the stage fixture with a record of played sounds, a starting point in the log, and
// helpers that fill and inspect the five ranking event fields a switch either keeps or resets.
class ScreenSwitch : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();  // the start's lobby menu asks for its red dots once its reply is in
    // This has to follow SettleRequests, or the packets sent while settling would show up in the
    // tests that compare the whole packet list.
    peer().clear_requests();
    // Sounds are recorded as numbers in the order they are played. The vector grows for the whole
    // test, so a case that compares it clears it first.
    SoundManager::Instance().onPlay = [this](SoundType s) { sounds.push_back(static_cast<int32_t>(s)); };
    // Taken last, so that Said does not count lines logged during the start.
    m_logStart = log_lines().size();
  }
  // Debug lines since the test began that hold the text.
  int Said(const std::string& text) const {
    // Each matching line adds one, however often it holds the text.
    int n = 0;
    for (size_t i = m_logStart; i < log_lines().size(); ++i) n += log_lines()[i].text.find(text) != std::string::npos;
    return n;
  }
  // Every field gets a value that differs from its reset form (absent, false or empty), so that
  // WorkingDataKept and WorkingDataReset cannot both be true.
  void SetWorkingData() {
    ProcessButton& ui = this->ui();
    PartOf<ProcessButtonCorePart>(ui).rankingeventschedule_Temp.Set(1, 1, "2026-01-01");
    PartOf<ProcessButtonCorePart>(ui).isMainEvent = true;
    PartOf<ProcessButtonCorePart>(ui).rankingeventschduleindex_temp = "3";
    PartOf<ProcessButtonCorePart>(ui).rankingeventindex_Temp = "42";
    PartOf<ProcessButtonCorePart>(ui).rankingeventNum = "2";
  }
  // True only if all five fields still hold what SetWorkingData wrote. After a partial reset both
  // this and WorkingDataReset are false, so such a switch fails whichever result a case expects.
  bool WorkingDataKept() {
    ProcessButton& ui = this->ui();
    return PartOf<ProcessButtonCorePart>(ui).rankingeventschedule_Temp(1, GameDataManager::rankingeventschdule_::startdate) == "2026-01-01" &&
           PartOf<ProcessButtonCorePart>(ui).isMainEvent && PartOf<ProcessButtonCorePart>(ui).rankingeventschduleindex_temp == "3" && PartOf<ProcessButtonCorePart>(ui).rankingeventindex_Temp == "42" &&
           PartOf<ProcessButtonCorePart>(ui).rankingeventNum == "2";
  }
  bool WorkingDataReset() {
    ProcessButton& ui = this->ui();
    return PartOf<ProcessButtonCorePart>(ui).rankingeventschedule_Temp.IsAbsent(1, 1) && !PartOf<ProcessButtonCorePart>(ui).isMainEvent && PartOf<ProcessButtonCorePart>(ui).rankingeventschduleindex_temp.empty() &&
           PartOf<ProcessButtonCorePart>(ui).rankingeventindex_Temp.empty() && PartOf<ProcessButtonCorePart>(ui).rankingeventNum.empty();
  }

  std::vector<int32_t> sounds;
  size_t m_logStart = 0;
};

TEST_F(ScreenSwitch, TheWorkingDataStaysForTheRewardStatesOnly) {
  struct Case {
    int32_t to;
    bool kept;
  } cases[] = {{31, true}, {38, true}, {39, true}, {75, true}, {76, true}, {77, true}, {90, true}, {95, true},
               {102, true}, {104, true}, {80, false}, {116, false}, {10, false}, {0, false},
               {132, false}, {-7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    // Filled again for each case, since a resetting state before it would leave nothing to keep.
    SetWorkingData();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(State(c.to), "");
    EXPECT_EQ(c.kept ? WorkingDataKept() : WorkingDataReset(), true);
    // The state is recorded even for 0, 132 and -7, which have no entry in the table.
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, State(c.to));
  }
}

TEST_F(ScreenSwitch, LastStateIsTheOneShownBeforeAndTheStoreTwiceGivesTheLobby) {
  // The steps form one chain from the lobby. Store, then store again, records store as the last
  // state; the facegram after that gets the lobby instead of the store. The later single visit to
  // the store shows the contrast: the item screen after it gets the store as its last state.
  ProcessButton& ui = this->ui();
  struct Step {
    UI to;
    UI last;
  } steps[] = {{UI::store, UI::lobby}, {UI::store, UI::store}, {UI::facegram, UI::lobby},
               {UI::setup, UI::facegram}, {UI::store, UI::setup}, {UI::item, UI::store}};
  for (const Step& s : steps) {
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(s.to, "");
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, s.to);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).LastUIState, s.last) << static_cast<int32_t>(s.to);
  }
}

TEST_F(ScreenSwitch, StatesOutsideTheListAndTheNoBuildStatesOnlyTearDown) {
  ProcessButton& ui = this->ui();
  for (int32_t n : {0, 132, 24, 51, 123}) {
    SCOPED_TRACE(n);
    // The detail and the tab are created in each round because the switch of the round before
    // destroyed them. The main root is only hidden, so the same object can be activated again.
    PartOf<ProcessButtonScreensPart>(ui).girldetail = &world().create("GirlDetail");
    PartOf<ProcessButtonCorePart>(ui).menuTapObj[2] = &world().create("MissionTab");
    PartOf<ProcessButtonCorePart>(ui).MainUIObj[1].get()->set_active(true);
    const size_t lines = log_lines().size();
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(State(n), "x");
    EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui).girldetail.alive());
    EXPECT_FALSE(PartOf<ProcessButtonCorePart>(ui).menuTapObj[2].alive());
    EXPECT_FALSE(PartOf<ProcessButtonCorePart>(ui).MainUIObj[1].get()->active_self());
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, State(n));
    // Unlike a prefix check, this rejects "seam" anywhere in a line.
    for (size_t i = lines; i < log_lines().size(); ++i) EXPECT_EQ(log_lines()[i].text.find("seam"), std::string::npos);
  }
  // Checked once after the loop, so it covers all five states.
  EXPECT_TRUE(peer().totalpackets().empty());
}

TEST_F(ScreenSwitch, AStateRunsItsFeaturesBuildThenItsSingleRequest) {
  ProcessButton& ui = this->ui();
  // The build gets the action value: the special girl event reads it as its return state.
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::SpecialGirlEvent, "999");
  EXPECT_EQ(Said("special girl event return state \"999\" is no screen"), 1);
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::HallofFame, "");
  // Alive before any step has run: the build is finished when ChangeUI returns.
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui).HallofFameLobby.alive());
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::rewardlastevent, "");
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::coffeehouse, "");
  step(3);
  // One packet for each of the last three switches, in the order they were made; the special girl
  // event adds none. The hall of fame has a build as well as a request, the other two only a
  // request.
  EXPECT_EQ(peer().totalpackets(), (std::vector<std::string>{"231,,,", "50,,,", "275,,,"}));
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::coffeehouse);
}

TEST_F(ScreenSwitch, TheAlbumTabSurvivesWhileTheGirlListKeepsIt) {
  ProcessButton& ui = this->ui();
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    // All tabs are created again in each round, since the switch destroys at least those from
    // index 1 on.
    for (auto& tab : PartOf<ProcessButtonCorePart>(ui).menuTapObj) tab = &world().create("Tab");
    // The parts of the album that a girl detail hides.
    eng::Object& album = *PartOf<ProcessButtonCorePart>(ui).menuTapObj[0].get();
    album.create_child("NormalGirlList");
    album.create_child("Banner");
    album.create_child("FaceGramName").create_child("Sprite");
    // The flag decides about tab 0 alone. The loop below starts at 1 because the other tabs must
    // go in both rounds.
    PartOf<GameManagerGirlListPart>(game()).NomalGirlLoad = keep;
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::girldetail, "");
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).menuTapObj[0].alive(), keep);
    for (size_t i = 1; i < PartOf<ProcessButtonCorePart>(ui).menuTapObj.size(); ++i) EXPECT_FALSE(PartOf<ProcessButtonCorePart>(ui).menuTapObj[i].alive()) << i;
  }
}

TEST_F(ScreenSwitch, TheBackKeyEndingAndANestedSwitch) {
  ProcessButton& ui = this->ui();
  // A build that opens a screen: its close button takes the back key.
  const UIStateCase opens{UI::GoodPantiPackage, +[](ProcessButton&, std::string) -> eng::Object* {
                            eng::Object& screen = eng::world().create("Offer");
                            screen.create_child("Name").create_child("Close").add<eng::ui::Button>();
                            return &screen;
                          },
                          "Name/Close", T::None, nullptr};
  PartOf<ProcessButtonSwitchPart>(ui).SwitchUI(UI::GoodPantiPackage, &opens, "");
  ASSERT_NE(BackKeyManager::CurrentBackKeyAction(), nullptr);
  // The entry's back key path is looked up from the object the build returned: "Name/Close" under
  // "Offer".
  EXPECT_EQ(BackKeyManager::CurrentBackKeyAction()->path(), "Offer/Name/Close");

  // A build that switches again: the inner switch's state stands, the outer ending is not run.
  const UIStateCase nests{UI::rewardlastevent, +[](ProcessButton& self, std::string) -> eng::Object* {
                            PartOf<ProcessButtonSwitchPart>(self).ChangeUI(UI::item2, "");
                            return nullptr;
                          },
                          {}, T::rewardlastevent, nullptr};
  peer().clear_requests();
  PartOf<ProcessButtonSwitchPart>(ui).SwitchUI(UI::rewardlastevent, &nests, "");
  step(3);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::item2);
  // The inner switch takes the screen from before the outer one as its last state, so
  // rewardlastevent appears in neither field.
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).LastUIState, UI::GoodPantiPackage);
  EXPECT_TRUE(peer().totalpackets().empty());
}

// A build that keeps asking for its own state (a tab switch that finds no screen) would
// recurse until the stack runs out. It may ask once more (an ended offer asks for its
// screen anew); the third ask in one chain is refused, and the action value tells asks apart.
TEST_F(ScreenSwitch, ABuildAskingForItselfAgainIsRefused) {
  ProcessButton& ui = this->ui();
  // The build is a plain function and cannot capture locals, so its counter, its record of values
  // and the entry it passes on are static. The pointer is set only after the entry exists, and
  // must be set before the first switch.
  static int builds;
  static std::vector<std::string> values;
  static const UIStateCase* self;
  const UIStateCase again{UI::diapackage, +[](ProcessButton& pb, std::string value) -> eng::Object* {
                            ++builds;
                            values.push_back(value);
                            // The limit of 50 ends the recursion even if no ask is refused, so the
                            // test then fails on its values instead of exhausting the stack.
                            if (builds < 50) PartOf<ProcessButtonSwitchPart>(pb).SwitchUI(UI::diapackage, self, "");
                            return nullptr;
                          },
                          {}, T::None, nullptr};
  self = &again;
  expect_error_log("asked again while its build runs twice; refused");
  // Asks are counted per action value. Starting with "", the build runs twice and its next ask is
  // refused. Starting with "2", that run counts for "2" alone, so "" may still be built twice,
  // which gives three runs: "2", "", "".
  struct Case {
    std::string first;
    std::vector<std::string> built;
  } cases[] = {{"", {"", ""}}, {"2", {"2", "", ""}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    builds = 0;
    values.clear();
    // Said counts from the start of the test, so the second round has to compare against the total
    // the first one left.
    const size_t errors = Said("asked again while its build runs twice");
    PartOf<ProcessButtonSwitchPart>(ui).SwitchUI(UI::diapackage, &again, c.first);
    EXPECT_EQ(values, c.built);
    EXPECT_EQ(Said("asked again while its build runs twice"), errors + 1);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::diapackage);
    // The refusal must still let the whole chain unwind its entries; one left behind would count
    // against a later switch to the same state.
    EXPECT_TRUE(PartOf<ProcessButtonSwitchPart>(ui).uiBuilding.empty());
  }
  // Once the build has ended, the state switches again as usual.
  PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(UI::lobby, "");
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::lobby);
}

// Content without the screens' templates: every state's build ends, whatever its tabs and
// lists ask for, and the state is recorded.
TEST_F(ScreenSwitch, EveryStateEndsWithoutItsTemplates) {
  ProcessButton& ui = this->ui();
  // The screens are put under "base", so removing it makes the builds work without a place for
  // their screens. The two errors this causes are announced before the first switch.
  eng::Object* base = ui::FindAt(&UIManager::instance.get()->object(), "base");
  ASSERT_NE(base, nullptr);
  base->destroy();
  expect_error_log("no UI root with \"base\" to put it under");
  expect_error_log("find: \"base\" not found under \"UI Root\"");
  // A frame runs after the destroy, before the first state is asked for.
  step();
  for (int32_t n = 1; n <= 131; ++n) {
    SCOPED_TRACE(n);
    PartOf<ProcessButtonSwitchPart>(ui).ChangeUI(State(n), "");
    EXPECT_TRUE(PartOf<ProcessButtonSwitchPart>(ui).uiBuilding.empty());
    // The frame lets work that a state put off run under that state's own trace. The stage carries
    // on from one state to the next, so each also starts from what the one before left.
    step();
  }
}

TEST_F(ScreenSwitch, TheDelayedFormsSwitchOnALaterFrame) {
  ProcessButton& ui = this->ui();
  PartOf<ProcessButtonSwitchPart>(ui).DelayChangeUI(UI::setup, 0.5f, "");
  // The delay is 0.5 seconds: after 0.4 the lobby still stands, and after 0.6 in total the switch
  // has happened.
  advance(0.4f);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::lobby);
  advance(0.2f);
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::setup);

  // The button form: the switch waits for the next frame; the attendance state goes without
  // the click sound (and, the guide not past mission 12, back to the lobby with its message).
  struct Case {
    UI state;
    UI lands;
    std::vector<int32_t> sounds;
  } cases[] = {{UI::AttendanceReward, UI::lobby, {2}}, {UI::facegram, UI::facegram, {108}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.state));
    sounds.clear();
    PartOf<ProcessButtonSwitchPart>(ui).delayChangeUI({}, c.state, "");
    // Nothing may change within the call itself; the single step below is what makes the switch
    // happen.
    EXPECT_NE(PartOf<ProcessButtonCorePart>(ui).curUIState, c.state);
    step();
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, c.lands);
    EXPECT_EQ(sounds, c.sounds);
  }

  // The first-charge state opens its offer over the shown screen and never switches; its
  // close returns to the lobby unless the caller asked it only to close ("Destory").
  struct Offer {
    std::string actionvalue;
    std::string close;
  } offers[] = {{"Destory", "ClosePurchaseEvent(enum PurchaseEvent 2)"},
                {"", "ClosePurchaseEvent(enum PurchaseEvent 2); ChangeUIClick(enum ProcessButton::UI_STATE 10)"}};
  for (const Offer& o : offers) {
    SCOPED_TRACE(o.actionvalue);
    sounds.clear();
    PartOf<ProcessButtonSwitchPart>(ui).delayChangeUI({}, UI::firstcharge, o.actionvalue);
    step(3);
    // Still the state the last case above landed on, which shows that opening the offer does not
    // record firstcharge.
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui).curUIState, UI::facegram);
    EXPECT_EQ(sounds, std::vector<int32_t>{108});
    ASSERT_TRUE(PartOf<ProcessButtonCorePart>(ui).PurchaseEventArray);
    // Index 2 is the same number that the close button's binding passes to ClosePurchaseEvent.
    eng::Object* offer = (*PartOf<ProcessButtonCorePart>(ui).PurchaseEventArray)[2].get();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->find("FirstCharge/Check")->active_self());
    EXPECT_EQ(test_support::ClickBindings(offer->find("FirstCharge/Close")), o.close);
    // The back key is bound to the offer's close button, so it follows the same binding, with or
    // without the return to the lobby.
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), offer->find("FirstCharge/Close"));
  }
  // One line per round, both with an empty second argument, so "Destory" is not passed on to the
  // call that opens the offer.
  EXPECT_EQ(Said("ProcessButton::OpenPurchaseEventSelect(2, \"\")"), 2);

  // Only the board's own tab builds the board.
  PartOf<ProcessButtonSwitchPart>(ui).changeMenu(ProcessButtonCorePart::eMenuTap::store);
  EXPECT_FALSE(PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::dailyReward)].alive());
  PartOf<ProcessButtonSwitchPart>(ui).changeMenu(ProcessButtonCorePart::eMenuTap::dailyReward);
  EXPECT_TRUE(PartOf<ProcessButtonCorePart>(ui).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::dailyReward)].alive());
}

}  // namespace
