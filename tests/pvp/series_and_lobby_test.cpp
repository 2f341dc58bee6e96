// The five- and ten-fight series, the battle-end controls, and the lobby pages: arrows,
// weeks, fight history, rank classes and the overall ranking's page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets.h"
#include "game/battle/team/battlefield_pvp.h"
#include "game/battle/team/process_button_pvp_battle_part.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/process_button_pvp_lobby_part.h"
#include "game/pvp/process_button_pvp_series_part.h"
#include "game/pvp/pvp_series.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Tab = ProcessButtonCorePart::eMenuTap;
using GDM = GameDataManager;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using test_support::ClickBindings;
using test_support::GridRows;

TEST(PvpSeries, TheCostCountsTheFightsBeyondTheFreeOnes) {
  // 3 free fights at 10 a fight.
  EXPECT_EQ(pvpseries::SeriesCost(5, 1, 10, 3), 20);
  // Ten fights less three free ones leave seven to pay for, at 10 each.
  EXPECT_EQ(pvpseries::SeriesCost(10, 1, 10, 3), 70);
  // A multiple of 0 is charged like 1, so the cost does not drop to nothing.
  EXPECT_EQ(pvpseries::SeriesCost(10, 0, 10, 3), 70);
  // The multiple scales the fights before the free ones come off: 10 x 4 = 40, less 3 is 37, at 10
  // each 370. Multiplying the seven paid fights instead would give 280.
  EXPECT_EQ(pvpseries::SeriesCost(10, 4, 10, 3), 370);
}

class PvpScreens : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    // pvpinfo: goods 2 at 10 a fight; the largest multiple 4; goods 2 is held in slot 9.
    m_rows.Fill(GDM::systemdataTemplate, Sys({{74, "74,pvpinfo,2,10,0,0,0"}, {156, "156,PVPMaxMultiple,4,0,0,0,0"}}));
    // The second goods row links to integer slot 9 of the player data, the slot that Held writes.
    // The two numbers must change together, or the price checks would read a different balance.
    m_rows.Fill(GDM::goodstype, {GridRows::Row("1", GDM::goodstype_::max, {}),
                                 GridRows::Row("2", GDM::goodstype_::max, {{GDM::goodstype_::linkintdata, "9"}})});
    // Three free fights, level 50 and 1000 goods let a plain series pass every check. Tests then
    // lower what they want to see refused.
    P().Data_int[Int::pvpcount] = 3;
    P().Data_int[Int::lv] = 50;
    Held(1000);
  }
  // Rows 1 to 156, the given ones filled, the rest empty.
  static std::vector<std::string> Sys(const std::vector<std::pair<int, std::string>>& given) {
    std::vector<std::string> rows;
    for (int i = 1; i <= 156; ++i) rows.push_back(std::to_string(i));
    for (const auto& [row, text] : given) rows[static_cast<size_t>(row - 1)] = text;
    return rows;
  }
  playerinfo& P() { return Player(game()); }
  void Held(int64_t n) { P().Data_int[static_cast<Int>(9)] = n; }
  PvpState& Pvp() { return PvpStateOf(ui()); }
  ProcessButtonPvpSeriesPart& Series() { return PartOf<ProcessButtonPvpSeriesPart>(ui()); }
  ProcessButtonPvpLobbyPart& Pages() { return PartOf<ProcessButtonPvpLobbyPart>(ui()); }
  eng::Object* Lobby(Tab tab) { return PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(tab)].get(); }
  eng::Object* AskPopup() { return PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(); }
  eng::Object* Box() { return PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(); }
  // The steps after the switch let the lobby object appear before a test looks it up through
  // Lobby.
  void Open(UI state) {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(state, "");
    step(2);
  }
  static bool Shown(eng::Object* root, const std::string& path) { return root->find(path)->active_self(); }
  static std::string Text(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  GridRows m_rows;
};

// Either VIP 3 or level 50 opens the gate, so the first case misses both and the last two meet one
// each. The second passes the gate but holds 69 against a cost of 70.
TEST_F(PvpScreens, TheTenFightEntryChecksTheGateAndTheGoodsOnce) {
  battlefieldPVP* pvp = battlefieldPVP::Ensure();
  ASSERT_NE(pvp, nullptr);
  struct Case {
    const char* name;
    int64_t vip, level, held;
    bool popup;
  } cases[] = {
      {"VIP 2 at level 49", 2, 49, 1000, false},
      {"one short of 70", 3, 50, 69, false},
      {"VIP 3", 3, 1, 1000, true},
      {"level 50", 0, 50, 1000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both kinds of popup are cleared so that each case begins with none on screen and the pointer
    // checks speak for that case alone.
    if (eng::Object* old = AskPopup()) old->destroy();
    if (eng::Object* box = Box()) box->destroy();
    step();
    // A flag left set by the previous case would turn the call into the ignored second press
    // tested at the end.
    pvp->readyPVPContinuity = false;
    P().Data_int[Int::vipTotalcrystallastgrade] = c.vip;
    P().Data_int[Int::lv] = c.level;
    Held(c.held);
    Series().OpenStartPVP10Popup();
    step();
    EXPECT_EQ(AskPopup() != nullptr, c.popup);
    EXPECT_EQ(pvp->readyPVPContinuity, c.popup) << "a failed check clears the flag";
  }
  eng::Object* popup = AskPopup();
  ASSERT_NE(popup, nullptr);
  // The last case leaves its popup open with 1000 goods held, and the values below are read from
  // it. The need is for multiple 1: (10 - 3) x 10 = 70.
  EXPECT_EQ(Text(popup, "Score/need/value"), "70");
  EXPECT_EQ(Text(popup, "Score/current/value"), "1,000");
  // The button asks for the largest multiple the tables allow, not ten past it.
  EXPECT_EQ(ClickBindings(popup->find("BtnAddScore")), "OpenStartPVP10Popup1(text \"4\")");
  // A second press while the series is being prepared does nothing.
  Series().OpenStartPVP10Popup();
  step();
  EXPECT_EQ(AskPopup(), popup);
}

TEST_F(PvpScreens, TheMultipliedSeriesAsksUnlessTheOptionSaysGo) {
  Open(UI::pvplobby);
  battlefieldPVP* pvp = battlefieldPVP::Ensure();
  // Set by hand to stand in for the first popup, which would have raised it on the way here.
  pvp->readyPVPContinuity = true;
  // Forty zeros keep index 34 within the string and switched off, so the popup has to stay and
  // ask.
  P().Data_string[Str::binary_setup] = std::string(40, '0');
  Series().OpenStartPVP10Popup1("4");
  step();
  eng::Object* popup = AskPopup();
  ASSERT_NE(popup, nullptr);
  // Forty fights less three free ones, at 10 each.
  EXPECT_EQ(Text(popup, "Score/need/value"), "370");
  EXPECT_FALSE(Shown(popup, "Check/CheckOn"));
  EXPECT_EQ(ClickBindings(popup->find("No")), "OpenStartPVP10PopupLastCheck(bool false, text \"4\")");
  click("UI Root/base/PvpTicketUsePopUp1/No");
  step();
  // Answering No gives the series up, so the flag has to drop or the next attempt would be ignored
  // as a second press.
  EXPECT_FALSE(pvp->readyPVPContinuity);

  // Flag 34 on: the popup comes and goes in one step and the series starts at 4.
  P().Data_string[Str::binary_setup][34] = '1';
  // Taken just before the call, so that SentData returns what this start sends and not earlier
  // requests.
  const size_t from = RequestCount();
  Series().OpenStartPVP10Popup1("4");
  EXPECT_EQ(AskPopup(), nullptr);
  // The second value is the multiple that was passed to the popup.
  EXPECT_EQ(SentData(56, from), std::vector<std::string>{"3,4"});
  EXPECT_TRUE(Shown(Lobby(Tab::pvp), "ResultPVP10"));
}

TEST_F(PvpScreens, AFiveFightSeriesRunsToItsCloseAndTheBoardClears) {
  Open(UI::pvplobby);
  battlefieldPVP* pvp = battlefieldPVP::Ensure();
  eng::Object* lobby = Lobby(Tab::pvp);
  ASSERT_NE(lobby, nullptr);
  pvp->readyPVPContinuity = true;
  const size_t from = RequestCount();
  Series().StartPVP5();
  EXPECT_TRUE(Shown(lobby, "ResultPVP5"));
  // One request goes out at the start. The others follow while the series runs, which is why the
  // count reaches five only after the wait below.
  EXPECT_EQ(SentData(53, from), std::vector<std::string>{"1"}) << "free fights left";
  // The local server answers every fight; the last one brings up Close and clears the flag.
  ASSERT_TRUE(run_until([&] { return Shown(lobby, "ResultPVP5/Close"); }, 3000));
  EXPECT_FALSE(pvp->readyPVPContinuity);
  EXPECT_EQ(SentData(53, from).size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shown(lobby, "ResultPVP5/RankBack/List/ResultItemPVP5_" + std::to_string(i)));
  click("UI Root/base/PVPLobby/ResultPVP5/Close");
  step();
  // Closing hides the board and its result rows as well, so the next series does not open on old
  // results.
  EXPECT_FALSE(Shown(lobby, "ResultPVP5"));
  EXPECT_FALSE(Shown(lobby, "ResultPVP5/RankBack/List/ResultItemPVP5_0"));
  // Close also loses its binding, leaving nothing behind to fire a second time.
  EXPECT_EQ(ClickBindings(lobby->find("ResultPVP5/Close")), "");
}

TEST_F(PvpScreens, LeavingAFightStartsTheFirstLossGuideOnlyAfterALoss) {
  // Position 4 of this string records that the first-loss guide was seen. It starts as '0' and is
  // switched on for the last check.
  P().Data_string[Str::tutorialdata] = std::string(10, '0');
  // The tutorials started since `from`, by their log lines.
  const auto started = [&](size_t from) {
    size_t n = 0;
    // rfind with position 0 tests whether the line starts with the prefix, and the result is added
    // as 0 or 1.
    for (size_t i = from; i < log_lines().size(); ++i) n += log_lines()[i].text.rfind("ProcessButton::StartTutorial(", 0) == 0;
    return n;
  };
  struct Case {
    const char* value;
    bool guide;
  } cases[] = {{"0", true}, {"1", false}, {"", true}};
  for (const Case& c : cases) {
    const size_t from = log_lines().size();
    PartOf<ProcessButtonPvpBattlePart>(ui()).endPVP(c.value);
    EXPECT_EQ(started(from), c.guide ? 1u : 0u) << c.value;
  }
  P().Data_string[Str::tutorialdata][4] = '1';
  const size_t from = log_lines().size();
  PartOf<ProcessButtonPvpBattlePart>(ui()).endPVP("0");
  EXPECT_EQ(started(from), 0u) << "a guide already seen";
}

// Either way out of a fight stops the win and lose sounds once each.
TEST_F(PvpScreens, LeavingAFightStopsTheResultSoundsOnce) {
  std::vector<int32_t> stopped;
  // The hook sits on a shared sound manager and captures a local vector by reference, so it has to
  // be removed before this test returns.
  SoundManager::Instance().onStop = [&](SoundType s) { stopped.push_back(static_cast<int32_t>(s)); };
  auto& battle = PartOf<ProcessButtonPvpBattlePart>(ui());
  struct Case {
    const char* name;
    std::function<void()> leave;
  } cases[] = {{"own server", [&] { battle.endPVP("1"); }}, {"all servers", [&] { battle.endPVPTotal(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stopped.clear();
    c.leave();
    // Comparing whole vectors checks the order too: the victory sound is stopped first, then the
    // lose sound, with no repeats.
    EXPECT_EQ(stopped, (std::vector<int32_t>{static_cast<int32_t>(SoundType::SE_Victory), static_cast<int32_t>(SoundType::SE_Lose)}));
  }
  SoundManager::Instance().onStop = nullptr;
}

TEST_F(PvpScreens, TheTipsPopupBindsItsWayBackOnlyForAKnownBattle) {
  auto& battle = PartOf<ProcessButtonPvpBattlePart>(ui());
  // For an unknown battle name the tip buttons still get their targets, but the way back stays
  // unbound because there is no lobby to return to.
  battle.pvpTostrong("other");
  eng::Object* tips = PartOf<ProcessButtonScreensPart>(ui()).pvpStrong.get();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(ClickBindings(tips->find("Tip1/Button1")), "ClosePvPToStrong(enum ProcessButton::UI_STATE 14)");
  EXPECT_EQ(ClickBindings(tips->find("Tip2/Button2")), "ClosePvPToStrong(enum ProcessButton::UI_STATE 7)");
  EXPECT_EQ(ClickBindings(tips->find("ToLobby")), "");
  // The first popup is removed so that the next lookup reads the one made for "pvp".
  tips->destroy();
  battle.pvpTostrong("pvp");
  tips = PartOf<ProcessButtonScreensPart>(ui()).pvpStrong.get();
  EXPECT_EQ(ClickBindings(tips->find("ToLobby")), "ClosePvPToStrong(enum ProcessButton::UI_STATE 23)");
}

TEST_F(PvpScreens, EachFlipTurnsAQuarterMoreAndSwapsThePanelsAfterAMoment) {
  eng::Object& button = world().create("FlipButton");
  auto& turn = button.add<eng::ui::TweenRotation>();
  turn.set_to({0, 0, 0});
  eng::Object& holder = world().create("Holder");
  eng::Object& items = holder.create_child("ItemList");
  eng::Object& profile = holder.create_child("Profile");
  // The flip starts with the items showing and the profile hidden, so the first swap can be seen
  // on both panels.
  profile.set_active(false);
  auto& battle = PartOf<ProcessButtonPvpBattlePart>(ui());
  battle.PVPitemChangebutton(&button, &holder);
  EXPECT_EQ(turn.to().z, -90.0f);
  EXPECT_TRUE(items.active_self()) << "not before 0.2 s";
  advance(0.3f);
  EXPECT_FALSE(items.active_self());
  EXPECT_TRUE(profile.active_self());
  battle.PVPitemChangebutton(&button, &holder);
  // The second turn begins where the first one ended. The angle keeps adding up, from -90 to -180,
  // instead of swinging back, while the panels simply alternate.
  EXPECT_EQ(turn.from().z, -90.0f);
  EXPECT_EQ(turn.to().z, -180.0f);
  advance(0.3f);
  EXPECT_TRUE(items.active_self());
  EXPECT_FALSE(profile.active_self());
}

TEST_F(PvpScreens, LobbyArrowsKeepThePageInRangeAndANewWeekRestartsIt) {
  struct Case {
    int32_t page, week, plus, iWeek;
    // Pages stay within 1 to 4, so an arrow at either end asks for the same page again. In the
    // last case the week changes from 0 to 1: page 3 is reset to 1 and the arrow then makes it 2,
    // not 4. The sent text holds the page and then the week.
    const char* sent;
  } cases[] = {
      {1, 0, -1, 0, "3,1,0,"}, {4, 0, 1, 0, "3,4,0,"}, {2, 0, 1, 0, "3,3,0,"},
      {3, 0, 1, 1, "3,2,1,"},  // the new week restarts at 1 before the arrow
  };
  for (const Case& c : cases) {
    SettleRequests();
    Pvp().pvppageindex = c.page;
    Pages().pvpWeekIndex = c.week;
    const size_t from = RequestCount();
    Pages().sendpvppage(c.plus, c.iWeek);
    EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{c.sent}) << c.page << " " << c.plus;
  }
  // Asking for a page also clears the first-visit flag.
  EXPECT_FALSE(Pvp().firstPVPLobby);
  // The overall ranking: page 8 stays 8 and is asked for again.
  SettleRequests();
  Pages().totalrankingpage = 8;
  size_t from = RequestCount();
  Pages().totalrankingdata(1);
  EXPECT_EQ(SentData(26, from), std::vector<std::string>{"8,1"});
  SettleRequests();
  // Changing the tab keeps page 8 and alters just the second value of the request, giving "8,0".
  Pages().totalrankingTab(0);
  SettleRequests();
  // Page 8 - 9 would be -1, which is held at 1. The tab value stays at the 0 chosen before.
  Pages().totalrankingdata(-9);
  EXPECT_EQ(SentData(26, from), (std::vector<std::string>{"8,1", "8,0", "1,0"}));
}

TEST_F(PvpScreens, TheLobbyPageSetsItsWeekSwitchArrowsAndBanner) {
  Open(UI::pvplobby);
  eng::Object* lobby = Lobby(Tab::pvp);
  ASSERT_NE(lobby, nullptr);
  // After the page number comes the banner list, three pieces to a player, so the second name is
  // found at piece 3. The last field is the week, and it is passed on by the arrow bindings.
  test_support::ReceiveDataHeader(game(), "40,True,3,2,[i]Top#1#0#Next#2#0,1");
  EXPECT_EQ(Text(lobby, "Class/Fillter/Label (2)"), "2/4");
  EXPECT_TRUE(Shown(lobby, "Class/LastWeekRank/Right"));
  EXPECT_FALSE(Shown(lobby, "Class/LastWeekRank/Left"));
  EXPECT_EQ(ClickBindings(lobby->find("Class/Fillter/ArrowR")), "sendpvppage(int32 1, int32 1)");
  EXPECT_EQ(Text(lobby, "WinerBanner/Back/RankerImg/1st/ID"), ui::Text("GM_RANKING3") + "[[]i]Top");
  EXPECT_EQ(Text(lobby, "WinerBanner/Back/RankerImg/2st/ID"), "2" + ui::Text("GM_RANKING2") + "Next");
  // An empty week is week 1 for the arrows while the switch shows this week; a
  // one-element list leaves the banner.
  test_support::ReceiveDataHeader(game(), "40,True,3,,solo,");
  EXPECT_EQ(Text(lobby, "Class/Fillter/Label (2)"), "1/4");
  EXPECT_FALSE(Shown(lobby, "Class/LastWeekRank/Right"));
  EXPECT_EQ(ClickBindings(lobby->find("Class/Fillter/ArrowL")), "sendpvppage(int32 -1, int32 1)");
  // The name from the earlier reply must still be there, since "solo" lacks the pieces of a full
  // banner entry.
  EXPECT_EQ(Text(lobby, "WinerBanner/Back/RankerImg/1st/ID"), ui::Text("GM_RANKING3") + "[[]i]Top");
}

TEST_F(PvpScreens, TheFightHistoryMarksWinsAndASecondReplyHidesWhatItDoesNotFill) {
  Open(UI::pvpTotalLobby);
  eng::Object* lobby = Lobby(Tab::pvpTotal);
  ASSERT_NE(lobby, nullptr);
  auto row = [&](int k) { return lobby->find("History/RankBack/List/ResultItemPVP10_" + std::to_string(k)); };
  // Fights are split by '#' and each holds name*points*result, where 1 is a win. Position decides
  // the row: the empty third piece leaves row 2 hidden and the fourth fight lands in row 3 instead
  // of moving up.
  test_support::ReceiveDataHeader(game(), "40,True,191,[b]Rival*30*1#Foe*30*0##Bar*5");
  EXPECT_TRUE(Shown(lobby, "History"));
  EXPECT_EQ(Text(row(0), "nickname"), "[[]b]Rival");
  EXPECT_EQ(Text(row(0), "Score/Label"), "+30");
  EXPECT_TRUE(Shown(row(0), "Score/Result/Win"));
  EXPECT_EQ(Text(row(1), "Score/Label"), "-30");
  EXPECT_TRUE(Shown(row(1), "Score/Result/Lose"));
  EXPECT_FALSE(row(2)->active_self()) << "an empty piece keeps its row hidden";
  EXPECT_EQ(Text(row(3), "Score/Label"), "-5") << "no result field: lost";

  // One fight fills row 0, so rows 1 and 3 from the longer reply must be hidden again or old
  // fights would remain in the list.
  test_support::ReceiveDataHeader(game(), "40,True,191,Solo*1*1");
  EXPECT_TRUE(row(0)->active_self());
  EXPECT_FALSE(row(1)->active_self());
  EXPECT_FALSE(row(3)->active_self());
  click("UI Root/base/PVPLobbyServer/History/Close");
  step();
  EXPECT_FALSE(Shown(lobby, "History"));
  EXPECT_FALSE(row(0)->active_self());
  // Closing through one button also unbinds the other way out.
  EXPECT_EQ(ClickBindings(lobby->find("History/Back")), "");
  // A failed reply shows nothing.
  test_support::ReceiveDataHeader(game(), "40,False,191,X*1*1");
  // The history was closed just above, so a failed reply that opened it would show here.
  EXPECT_FALSE(Shown(lobby, "History"));
}

TEST_F(PvpScreens, RankClassesShowARankARangeOrAThreshold) {
  using C = GDM::pvpranktemplate_;
  // With pointtype 1, equal start and end points give a single rank and different ones a range,
  // here 4 and 4 to 10. Pointtype 2 reads the start point as a score to reach, and the end point
  // can stay empty.
  m_rows.Fill(GDM::pvpranktemplate, {GridRows::Row("1", C::max, {{C::pointtype, "1"}, {C::startpoint, "4"}, {C::endpoint, "4"}, {C::rewardtype, "3"}, {C::rewardvalue, "500"}}),
                                     GridRows::Row("2", C::max, {{C::pointtype, "1"}, {C::startpoint, "4"}, {C::endpoint, "10"}}),
                                     GridRows::Row("3", C::max, {{C::pointtype, "2"}, {C::startpoint, "1500"}})});
  // The table has to be filled before the lobby opens, because the grid is checked straight
  // afterwards without another reply. Its children are named after the row ids.
  Open(UI::pvplobby);
  eng::Object* grid = Lobby(Tab::pvp)->find("MyInfo/OnOff/Grid");
  EXPECT_EQ(Text(grid, "1/Score"), "4" + ui::Text("PB_TEXT_RANKING1"));
  EXPECT_EQ(Text(grid, "2/Score"), "4" + ui::Text("PB_TEXT_FROMRANKING1") + "10" + ui::Text("PB_TEXT_RANKING1"));
  EXPECT_EQ(Text(grid, "3/Score"), "1500" + ui::Text("PB_TEXT_ABOVESCORE"));
  EXPECT_TRUE(Shown(grid, "1/RewardDia"));
  EXPECT_EQ(Text(grid, "1/RewardDia/Value"), "500");
  EXPECT_FALSE(Shown(grid, "2/RewardDia")) << "no reward kind";
}

}  // namespace
