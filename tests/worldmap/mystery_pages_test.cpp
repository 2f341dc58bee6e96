#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"
#include "game/worldmap/mystery/mystery_page_kit.h"
#include "game/worldmap/mystery/mystery_stage_info.h"
#include "game/worldmap/mystery/mystery_stages.h"
#include "game/worldmap/mystery/process_button_mystery_actions_part.h"
#include "game/worldmap/mystery/process_button_mystery_close_part.h"
#include "game/worldmap/mystery/process_button_mystery_floor_part.h"
#include "game/worldmap/mystery/process_button_mystery_moves_part.h"
#include "game/worldmap/mystery/process_button_mystery_part.h"
#include "game/worldmap/mystery/process_button_mystery_popups_part.h"
#include "game/worldmap/mystery/process_button_mystery_rules_part.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/no_screen_fixture.h"

namespace {

using V = std::vector<std::string>;
using GDM = GameDataManager;
using Str = playerinfo::ST_characterdata_string;

// 2027-01-15 12:00:00 on the device clock.
const int64_t kNow = devicetime::FromCivil(2027, 1, 15, 12, 0, 0);

// The fixture's stage table: 1 act title, 2-4 stages 1-3 of act 1, 5 act title, 6-8 stages
// 1-3 of act 2 (6 numbers its open button); kill conditions 2, 2, 3 in each act.

// "Method(arg, ...)" of every entry of the object's click list, joined by "; ".
std::string Bindings(eng::Object* obj) {
  auto* button = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr;
  if (button == nullptr) return "<none>";
  std::string out;
  for (const eng::ui::ClickEntry& e : button->on_click().entries()) {
    std::string args;
    for (const eng::ui::Arg& a : e.args) args += (args.empty() ? "" : ", ") + a.describe();
    out += (out.empty() ? "" : "; ") + e.method + "(" + args + ")";
  }
  return out;
}

bool Shown(eng::Object* root, const std::string& path) {
  eng::Object* o = root != nullptr ? root->try_find(path) : nullptr;
  return o != nullptr && o->active_self();
}

std::string Label(eng::Object* root, const std::string& path) {
  auto* label = root != nullptr ? root->try_find<eng::ui::Label>(path) : nullptr;
  return label != nullptr ? label->text() : "<none>";
}

class MysteryPages : public NoScreenStage {
 protected:
  void SetUp() override {
    NoScreenStage::SetUp();
    devicetime::SetSource([this] { return m_now; });
    SetWarp("");
  }
  void TearDown() override {
    devicetime::SetSource({});
    NoScreenStage::TearDown();
  }
  void SetWarp(const std::string& end) { Player(game()).Data_string[Str::mysterydungeonBuff_Warp] = end; }
  ReplyBodyResult Records(const std::string& body) { return test_support::ReceiveDataST(game(), body); }
  template <class Part>
  Part& Dungeon() { return PartOf<Part>(ui()); }
  ProcessButtonScreensPart& Screens() { return PartOf<ProcessButtonScreensPart>(ui()); }
  battlefieldMysteryDungeon& Battle() { return *battlefieldMysteryDungeon::Ensure(); }
  void Act(const std::string& act) { Battle().SetMysteryDungeonActInfo(act); }
  // The floor window opened on the act record (warp on for the opening, then as `warp`).
  eng::Object* Floor(const std::string& act, bool warp) {
    Act(act);
    SetWarp("2099-01-01 00:00:00");
    if (!Screens().MysteryDungeonOpenFloorObj) Dungeon<ProcessButtonMysteryFloorPart>().OnClickMysteryDungeonOpenFloor();
    SetWarp(warp ? "2099-01-01 00:00:00" : "");
    Dungeon<ProcessButtonMysteryFloorPart>().ShowMysteryDungeonFloorData();
    return Screens().MysteryDungeonOpenFloorObj.get();
  }
  // Per row: "L" when locked, then "open ..." / "select ..." with the button's binding.
  V Rows(eng::Object* floor) {
    V out;
    eng::Object* grid = floor->find("FloorScrollView/Grid");
    for (size_t k = 0; k < grid->child_count(); ++k) {
      eng::Object* entry = grid->child(k);
      const std::string body = Shown(entry, "Act") ? "Act" : "Floor";
      std::string row = Shown(entry, body + "/LockIcon") ? "L" : "";
      if (Shown(entry, body + "/BtnOpen")) row += " open " + Bindings(entry->find(body + "/BtnOpen"));
      if (Shown(entry, body + "/BtnSelect")) row += " select " + Bindings(entry->find(body + "/BtnSelect"));
      if (Shown(entry, "EnemyKill")) row += " here";
      out.push_back(row);
    }
    return out;
  }
  // The totalpacket requests since `from`, or the open dialog as "ask <kind> <param>".
  V Outcome(size_t from) {
    advance(0.3f);
    V out = SentTotalpackets(from);
    if (eng::Object* dialog = Screens().askpopupobj.get()) {
      const auto& args = dialog->find<eng::ui::Button>("No")->on_click().entries().at(0).args;
      out.push_back("ask " + args.at(2).describe() + " " + args.at(3).describe());
      dialog->destroy();
      step();
    }
    return out;
  }

  int64_t m_now = kNow;
};

// --- The daily window and the warp ----------------------------------------------------------

TEST(MysteryDungeonWindow, OpensStrictlyInsideAndOnlyWithItsFlag) {
  const int64_t day = devicetime::FromCivil(2027, 1, 15);
  struct Case {
    const char* data;
    int64_t now;
    bool open;
  } cases[] = {
      {"", day + 6 * 3600, false},           // defaults: 5 h, 68400 s, flag "0"
      {"9", day + 10 * 3600, false},         // one field: defaults
      {"#3600#1", day + 1800, false},        // an empty first field: defaults
      {"9#3600#1", day + 9 * 3600, false},   // now at the start
      {"9#3600#1", day + 9 * 3600 + 1, true},
      {"9#3600#1", day + 10 * 3600 - 1, true},
      {"9#3600#1", day + 10 * 3600, false},  // now at the end
      {"9#3600#0", day + 9 * 3600 + 60, false},
      {"0#86400#1", day + 12 * 3600, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mysterydungeon::DungeonOpen(c.data, c.now), c.open) << '"' << c.data << "\" at " << c.now - day;
  }
}

TEST_F(MysteryPages, AWarpEndingNowStillRunsAndItsClockStopsASecondLater) {
  SetWarp("2027-01-15 12:00:00");
  EXPECT_TRUE(mysterydungeon::WarpActive(kNow));
  EXPECT_FALSE(mysterydungeon::WarpActive(kNow + 1));
  SetWarp("");
  EXPECT_FALSE(mysterydungeon::WarpActive(kNow));
  EXPECT_EQ(mysterydungeon::Countdown(30 * 3600 + 5 * 60 + 9), "30:05:09") << "hours run past a day";

  SetWarp("2027-01-15 12:00:00");
  ASSERT_EQ(Records("271,1,10#5"), ReplyBodyResult::completed);
  eng::Object* lobby = Screens().MysteryDungeonLobbyObj.get();
  ASSERT_NE(lobby, nullptr);
  step(2);
  EXPECT_EQ(Label(lobby, "BtnWarp/ActBossCount"), "0:00:00");
  m_now += 1;
  advance(1.0f);
  EXPECT_EQ(Label(lobby, "BtnWarp/ActBossCount"), "-:-:-");
  EXPECT_FALSE(AsBehaviour(game()).is_invoking("SetMysteryDungeonWarpTime"));
}

// --- Entry ------------------------------------------------------------------------------------

TEST_F(MysteryPages, AClosedDungeonSendsThePlayerBackWithoutReportingTheGuide) {
  PartOf<GameManagerContentsOnOffPart>(game()).admin_contentsOnOff = "######9#3600#0";
  const size_t from = RequestCount();
  Dungeon<ProcessButtonMysteryDungeonPart>().OpenMysteryDungeonLobby();
  step(2);
  for (const std::string& r : SentTotalpackets(from)) {
    EXPECT_NE(r.rfind("127,", 0), 0u) << "no tutorialClear: " << r;
    EXPECT_NE(r.rfind("337,", 0), 0u) << "no lobby request";
  }
  eng::Object* box = Screens().messageBoxpopup.get();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->name(), "MysteryMessagePopup");
  EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, ProcessButtonCorePart::UI_STATE::WorldMap);
  EXPECT_FALSE(Screens().MysteryDungeonLobbyObj);
}

TEST_F(MysteryPages, TheLobbyAndMainPageFillFromTheirRecords) {
  SetWarp("2099-01-01 00:00:00");
  const size_t from = RequestCount();
  Dungeon<ProcessButtonMysteryDungeonPart>().OpenMysteryDungeonLobby();
  SettleRequests();
  eng::Object* lobby = Screens().MysteryDungeonLobbyObj.get();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(SentTotalpackets(from).at(0), "337,,,");
  // Two acts; the current one (of stage 2) opens the main page, the other asks for a move.
  eng::Object* act1 = lobby->find("ActListScrollView/Grid/1");
  eng::Object* act2 = lobby->find("ActListScrollView/Grid/2");
  ASSERT_NE(act2, nullptr);
  EXPECT_EQ(Bindings(act1), "OpenMysteryDungeonMain()");
  EXPECT_EQ(Bindings(act2), "OnClickMysteryDungeonActItem(int32 2)");
  EXPECT_TRUE(Shown(act2, "Open")) << "the warp opens every act";
  EXPECT_TRUE(Shown(act1, "MyActEffect"));
  EXPECT_TRUE(Shown(act1, "BossAppear /Grid/BossIcon")) << "the golem found on stage 3";
  EXPECT_FALSE(Shown(act2, "BossAppear ")) << "the act boss and chief stand nowhere";
  EXPECT_EQ(Label(lobby, "BtnSearch/ActBossCount"), "5/10");
  EXPECT_EQ(Dungeon<ProcessButtonMysteryMovesPart>().userselectedStage, 2);

  act1->get<eng::ui::Button>()->click();
  SettleRequests();
  eng::Object* page = Screens().MysteryDungeonMainObj.get();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(lobby->active_self()) << "the main page hides the lobby";
  EXPECT_EQ(Dungeon<ProcessButtonMysteryDungeonPart>().mysteryDungeonTotalSearchCount, 5);
  EXPECT_EQ(Dungeon<ProcessButtonMysteryDungeonPart>().mysteryDungeonFloorSearchCount, 4);
  EXPECT_EQ(Bindings(page->find("BtnRank")), "OnClickMysteryRank()");
  EXPECT_EQ(Bindings(page->find("BtnTest")), "") << "the count reset is not on the page";
  EXPECT_EQ(Bindings(page->find("BtnMonsterReward")), "OnClickMysteryDungeonMonsterReward(int32 2, bool true)");
  EXPECT_FALSE(Shown(page, "BgMainText/BtnLeft")) << "row 2 is stage 1 of act 1";
  EXPECT_TRUE(Shown(page, "BgMainText/BtnRight"));
  EXPECT_FALSE(Shown(page, "BgMainText/BtnMove"));
}

// --- The floor window -------------------------------------------------------------------------

TEST_F(MysteryPages, TheFloorWindowOpensOnlyWhileTheWarpRuns) {
  Dungeon<ProcessButtonMysteryFloorPart>().OnClickMysteryDungeonOpenFloor();
  advance(0.3f);
  EXPECT_FALSE(Screens().MysteryDungeonOpenFloorObj);
  ASSERT_NE(Screens().askpopupobj.get(), nullptr) << "the shop question instead";
  Screens().askpopupobj.get()->destroy();
  step();
  SetWarp("2027-01-15 12:00:00");
  Dungeon<ProcessButtonMysteryFloorPart>().OnClickMysteryDungeonOpenFloor();
  eng::Object* floor = Screens().MysteryDungeonOpenFloorObj.get();
  ASSERT_NE(floor, nullptr) << "a warp ending now still runs";
  EXPECT_EQ(Bindings(floor->find("BtnBack")), "DestroyMysteryDungeonObj_Lobby(object)");
}

TEST_F(MysteryPages, TheFloorWindowPutsLocksAndButtonsWhereTheRulesSay) {
  const std::string open4 = " open OnClickOpenStage(int32 4)";
  struct Case {
    const char* what;
    const char* act;
    bool warp;
    V rows;
  } cases[] = {
      {"C = M inside an act: the next stage opens, the one before is a move", "3#3#2", false,
       {"", " select OnClickSelectStage(text \"3\", int32 2)", " here", "L" + open4, "L", "L", "L", "L"}},
      {"C = M at the act's end: the act title gets no open button", "4#4#3", false,
       {"", "", " select OnClickSelectStage(text \"4\", int32 3)", " here", "L", "L", "L", "L"}},
      {"the first stage of an act steps back over the title", "6#6#0", false,
       {"", "", "", " select OnClickSelectOtherActStage(text \"6\", int32 4)", "", " here",
        "L open OnClickOpenStage(int32 7)", "L"}},
      {"an opened next act is a forward move over the title", "6#4#3", false,
       {"", "", " select OnClickSelectStage(text \"4\", int32 3)", " here", "",
        " select OnClickSelectOtherActStage(text \"4\", int32 6)", "L", "L"}},
      {"with the warp every other stage is a move", "3#4#0", true,
       {"", " select OnClickSelectStage(text \"4\", int32 2)", " select OnClickSelectStage(text \"4\", int32 3)", " here",
        "", " select OnClickSelectOtherActStage(text \"4\", int32 6)", " select OnClickSelectStage(text \"4\", int32 7)",
        " select OnClickSelectStage(text \"4\", int32 8)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Object* floor = Floor(c.act, c.warp);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(Rows(floor), c.rows);
  }
}

TEST_F(MysteryPages, TheCurrentStageShowsItsKillConditionAndTheCoinRefreshUpdatesIt) {
  eng::Object* floor = Floor("3#3#1", false);
  eng::Object* entry = floor->find("FloorScrollView/Grid/3");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(Label(entry, "EnemyKill/MonsterNumb"), mysterydungeon::KillConditionText(1, 2));
  EXPECT_EQ(Bindings(entry), "OnClickStageInfo(int32 3)");
  EXPECT_EQ(Bindings(floor->find("FloorScrollView/Grid/1")), "") << "act titles show no info";
  // Kills that reach the condition colour both numbers green; below it, red and grey.
  const std::string met = mysterydungeon::KillConditionText(2, 2);
  const std::string below = mysterydungeon::KillConditionText(1, 2);
  EXPECT_EQ(met, "[81C060]2[-]/[81C060]2[-]");
  EXPECT_EQ(below, "[A80000]1[-]/[D7D7D7]2[-]");
  Dungeon<ProcessButtonMysteryFloorPart>().ModifyMysteryDungeonFloorData("3#3#2");
  EXPECT_EQ(Label(entry, "EnemyKill/MonsterNumb"), met);
  EXPECT_FALSE(Shown(entry, "Floor/BtnCoin"));
  Dungeon<ProcessButtonMysteryFloorPart>().ModifyMysteryDungeonFloorData("3#99#2") ;  // no such entry: nothing happens
}

TEST_F(MysteryPages, BossMarkersTakeEveryStandingActBossAndTheChiefOnItsOwn) {
  auto& b = Battle();
  b.monsterBossList = {"1#4#5#5#0#Finder#0##2#0", "2#4#5#5#0#Finder#0#Killer#3#0", ""};
  b.ActBossData = "6#1#3#x*7#-1#3#x*8#1#4#x";
  b.CheifBossData = "4#1#3#";
  const auto marks = mysterydungeon::FloorBossMarks(b.monsterBossList, b.ActBossData, b.CheifBossData);
  std::map<int32_t, bool> found;
  for (const auto& [stage, mark] : marks) found[stage] = mark.found;
  EXPECT_EQ(found, (std::map<int32_t, bool>{{2, true}, {4, false}, {6, false}, {8, false}}))
      << "killed bosses and state -1 mark nothing";
  eng::Object* floor = Floor("3#3#0", false);
  EXPECT_TRUE(Shown(floor->find("FloorScrollView/Grid/8"), "BossAppear"));
  EXPECT_TRUE(Shown(floor->find("FloorScrollView/Grid/4"), "BossAppear")) << "the chief beside the act bosses";
  EXPECT_FALSE(Shown(floor->find("FloorScrollView/Grid/7"), "BossAppear"));
}

// --- Stage info -------------------------------------------------------------------------------

TEST_F(MysteryPages, StageRewardsComeOutByKindAndValueFromTheStagesMonsters) {
  using M = GDM::MysteryDungeonMonsterTemplate_;
  using R = GDM::MysteryDungeonKillRewardTemplate_;
  using A = GDM::AccessoryTemplate_;
  test_support::GridRows rows;
  auto monster = [](const char* id, const char* stages, const char* type, const char* sprite) {
    return test_support::GridRows::Row<M>(id, M::ServerOpenEventScore,
                                          {{M::MonsterStage, stages}, {M::MonsterType, type}, {M::MonsterSprite, sprite}});
  };
  rows.Fill(GDM::MysteryDungeonMonsterTemplate,
            {monster("1", "3#4", "12#", "a"), monster("2", "07", "20", "b"), monster("3", "5#7", "15#16", "a"),
             monster("4", "", "30", "c")});
  auto reward = [](const char* id, const char* group, const char* kind, const char* value) {
    return test_support::GridRows::Row<R>(id, R::max, {{R::monsterType, group}, {R::rewardType, kind}, {R::rewardValue, value}});
  };
  rows.Fill(GDM::MysteryDungeonKillRewardTemplate,
            {reward("1", "15", "1", "100"), reward("2", "15", "1", "500"), reward("3", "16", "21", "1001"),
             reward("4", "15", "21", "1005"), reward("5", "16", "322", "10"), reward("6", "15", "322", "20"),
             reward("7", "16", "243", "3"), reward("8", "20", "21", "9"), reward("9", "12", "21", "7")});
  auto accessory = [](const char* id, const char* grade, const char* sub) {
    return test_support::GridRows::Row<A>(id, A::effectskill1, {{A::grade, grade}, {A::subgrade, sub}});
  };
  V acc(20);
  for (size_t i = 0; i < acc.size(); ++i) acc[i] = accessory(std::to_string(i + 1).c_str(), "0", "0");
  acc[9] = accessory("10", "2", "1");
  acc[19] = accessory("20", "1", "9");
  rows.Fill(GDM::AccessoryTemplate, acc);

  std::vector<std::string> sprites;
  EXPECT_EQ(mysterydungeon::StageGroups(7, &sprites), (V{"15", "16"})) << "\"07\" is not stage 7";
  EXPECT_EQ(sprites, V{"a"});
  EXPECT_EQ(mysterydungeon::StageGroups(3), V{"12"}) << "\"12#\" adds group 12 alone";
  EXPECT_EQ(mysterydungeon::StageGroups(9), V{});
  using Entry = std::pair<int32_t, int64_t>;
  EXPECT_EQ(mysterydungeon::StageRewards({"15", "16"}),
            (std::vector<Entry>{{322, 10}, {322, 20}, {243, 3}, {21, 1005}, {21, 1001}, {1, 1}}))
      << "kinds from the largest; accessory 10 (grade 2) before 20 (grade 1, sub-grade 9); one kind-1 entry";
  EXPECT_GT(mysterydungeon::AccessoryOrderKey(10), mysterydungeon::AccessoryOrderKey(20));
  EXPECT_EQ(mysterydungeon::AccessoryOrderKey(3'000'000'000), 3'000'000'000) << "a large id does not wrap";
}

TEST_F(MysteryPages, StageInfoFillsTheFloorPanelAndRemembersTheStage) {
  Dungeon<ProcessButtonMysteryFloorPart>().OnClickStageInfo(3);
  EXPECT_EQ(Dungeon<ProcessButtonMysteryFloorPart>().LastSelectStage, 0) << "nothing while the window is closed";
  eng::Object* floor = Floor("3#3#0", false);
  EXPECT_EQ(Dungeon<ProcessButtonMysteryFloorPart>().LastSelectStage, 3) << "the builder shows the current stage";
  floor->find<eng::ui::Button>("FloorScrollView/Grid/2")->click();
  step();
  EXPECT_EQ(Dungeon<ProcessButtonMysteryFloorPart>().LastSelectStage, 2);
  EXPECT_EQ(floor->find("monsterListScrollView/Grid")->child_count(), 1u) << "the golem";
  EXPECT_EQ(floor->find("RewardListScrollView/Grid")->child_count(), 3u) << "items 1005 and 1001, and goods 1";
  floor->find<eng::ui::Button>("FloorScrollView/Grid/3")->click();
  step();
  EXPECT_EQ(floor->find("monsterListScrollView/Grid")->child_count(), 2u) << "the golem and the chest";
  auto* rewards = floor->find<eng::ui::ScrollView>("RewardListScrollView");
  ASSERT_NE(rewards, nullptr);
  rewards->stop_spring();
  floor->find<eng::ui::Button>("FloorScrollView/Grid/7")->click();
  EXPECT_EQ(floor->find("monsterListScrollView/Grid")->child_count(), 0u);
  EXPECT_EQ(floor->find("RewardListScrollView/Grid")->child_count(), 0u);
  EXPECT_TRUE(rewards->springing()) << "an empty list still goes back to its start";
  EXPECT_FLOAT_EQ(rewards->spring_target().x, 0.0f);
  step();
}

// --- Stage moves ------------------------------------------------------------------------------

TEST_F(MysteryPages, ArrowsMovesAndActChoicesEndInARequestOrAQuestion) {
  const std::string warp = "2099-01-01 00:00:00";
  using P = ProcessButtonMysteryMovesPart;
  struct Case {
    const char* what;
    const char* act;
    const char* warpEnd;
    int32_t selected;
    std::vector<void (*)(P&)> taps;
    V outcome;
  } cases[] = {
      {"right onto an opened stage, then move: asked", "3#2#0", "", 2,
       {[](P& p) { p.OnClickMysteryDungeonOpenFloor_Right(); }, [](P& p) { p.OnClickMysteryDungeonMoveFloor(); }},
       {"ask enum ProcessButton::eAskType 129 text \"2,3\""}},
      {"right onto the next stage to open: asked to open it", "3#3#0", "", 3,
       {[](P& p) { p.OnClickMysteryDungeonOpenFloor_Right(); }, [](P& p) { p.OnClickMysteryDungeonMoveFloor(); }},
       {"ask enum ProcessButton::eAskType 118 text \"4\""}},
      {"the right arrow at S = 0 starts from C", "8#3#0", warp.c_str(), 0,
       {[](P& p) { p.OnClickMysteryDungeonOpenFloor_Right(); }, [](P& p) { p.OnClickMysteryDungeonMoveFloor(); }},
       {"151,4,,MysteryDungeonMain"}},
      {"beyond the next opening: refused", "2#2#0", "", 4, {[](P& p) { p.OnClickMysteryDungeonMoveFloor(); }},
       {"message"}},
      {"back over the act title", "6#6#0", "", 4, {[](P& p) { p.OnClickMysteryDungeonMoveFloor(); }},
       {"ask enum ProcessButton::eAskType 128 text \"6,4\""}},
      {"an earlier act in the lobby: its highest opened stage", "6#6#0", "", 6,
       {[](P& p) { p.OnClickMysteryDungeonActItem(1); }}, {"ask enum ProcessButton::eAskType 128 text \"6,4\""}},
      {"a later act with the warp: its first stage at once", "3#2#0", warp.c_str(), 2,
       {[](P& p) { p.OnClickMysteryDungeonActItem(2); }}, {"151,6,,MysteryDungeonMain"}},
      {"the current act matches no row: nothing", "3#2#0", "", 2, {[](P& p) { p.OnClickMysteryDungeonActItem(1); }}, {}},
      {"an opening with the warp goes at once", "3#3#0", warp.c_str(), 3, {[](P& p) { p.OnClickOpenStage(4); }},
       {"150,4,,MysteryDungeonMain"}},
      {"the move button on the current stage does nothing", "3#3#0", warp.c_str(), 3,
       {[](P& p) { p.OnClickMysteryDungeonMoveFloor(); }}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Act(c.act);
    SetWarp(c.warpEnd);
    if (!Screens().MysteryDungeonMainObj) {
      ASSERT_EQ(Records("158,1,10#5*6#4"), ReplyBodyResult::completed);
    }
    Dungeon<ProcessButtonMysteryMovesPart>().userselectedStage = c.selected;
    const size_t from = RequestCount();
    for (auto tap : c.taps) tap(Dungeon<P>());
    V out = Outcome(from);
    std::erase_if(out, [](const std::string& r) { return r.rfind("290,", 0) == 0; });
    if (eng::Object* box = Screens().messageBoxpopup.get()) {
      out.push_back("message");
      box->destroy();
      step();
    }
    EXPECT_EQ(out, c.outcome);
  }
}

TEST_F(MysteryPages, TheSelectorLabelsLockedAndOpenedStages) {
  Act("3#2#0");
  ASSERT_EQ(Records("158,1,10#5*6#4"), ReplyBodyResult::completed);
  eng::Object* page = Screens().MysteryDungeonMainObj.get();
  Dungeon<ProcessButtonMysteryMovesPart>().userselectedStage = 3;
  Dungeon<ProcessButtonMysteryMovesPart>().OnClickMysteryDungeonOpenFloor_Right();
  EXPECT_EQ(Dungeon<ProcessButtonMysteryMovesPart>().userselectedStage, 4);
  EXPECT_TRUE(Shown(page, "BgMainText/ActLock"));
  EXPECT_EQ(Label(page, "BgMainText/BtnMove/Label"), mysterydungeon::T("PB_TEXT_OPENFLOOR"));
  EXPECT_FALSE(Shown(page, "BgMainText/BtnRight")) << "hidden while locked";
  Dungeon<ProcessButtonMysteryMovesPart>().OnClickMysteryDungeonOpenFloor_Left();
  EXPECT_EQ(Dungeon<ProcessButtonMysteryMovesPart>().userselectedStage, 3);
  EXPECT_FALSE(Shown(page, "BgMainText/ActLock"));
  EXPECT_EQ(Label(page, "BgMainText/BtnMove/Label"), mysterydungeon::T("PB_TEXT_MOVE"));
  EXPECT_EQ(Bindings(page->find("BtnMonsterReward")), "OnClickMysteryDungeonMonsterReward(int32 3, bool true)")
      << "bound once, with the selected stage";
  Dungeon<ProcessButtonMysteryMovesPart>().OnClickMysteryDungeonOpenFloor_Left();
  Dungeon<ProcessButtonMysteryMovesPart>().OnClickMysteryDungeonOpenFloor_Left();
  EXPECT_EQ(Dungeon<ProcessButtonMysteryMovesPart>().userselectedStage, 2) << "stage 1 of act 1 is the left end";
}

TEST_F(MysteryPages, BossFlagsAreWorkedOutAfreshForEachStageExamined) {
  Act("4#2#0");
  ASSERT_EQ(Records("158,1,10#5*6#4$158,5,1#4#5#5#0#Finder#0##3#0"), ReplyBodyResult::completed);
  auto& b = Battle();
  EXPECT_TRUE(b.bBossAppear);
  EXPECT_FALSE(b.bUserInBossStage);
  Dungeon<ProcessButtonMysteryMovesPart>().userselectedStage = 2;
  Dungeon<ProcessButtonMysteryMovesPart>().OnClickMysteryDungeonOpenFloor_Right();
  EXPECT_TRUE(b.bUserInBossStage) << "the boss stands on stage 3";
  Dungeon<ProcessButtonMysteryMovesPart>().OnClickMysteryDungeonOpenFloor_Right();
  EXPECT_FALSE(b.bUserInBossStage) << "stage 4 holds none";
  EXPECT_TRUE(b.bBossAppear);
}

// --- Stage effects ----------------------------------------------------------------------------

TEST_F(MysteryPages, StageEffectsStoreTheActEvenWhenTheWindowGoes) {
  Act("3#3#2");
  ASSERT_EQ(Records("223,1,4#3#2"), ReplyBodyResult::completed);
  step();
  EXPECT_EQ(Battle().mysteryDungeonActInfo, "4#3#2") << "no window: stored at once";

  for (const char* body : {"223,1,4#3#2", "224,1,3#4#0", "223,1,6#4#3"}) {
    SCOPED_TRACE(body);
    Floor("3#3#2", true);
    ASSERT_EQ(Records(body), ReplyBodyResult::completed);
    advance(0.5f);
    Screens().MysteryDungeonOpenFloorObj.get()->destroy();
    advance(4.0f);
    EXPECT_EQ(Battle().mysteryDungeonActInfo, std::string(body).substr(6));
  }
  // With the window open to the end, a move rebuilds it on the new stage.
  eng::Object* floor = Floor("4#3#2", true);
  ASSERT_EQ(Records("224,2,4#4#0"), ReplyBodyResult::completed);
  advance(3.0f);
  EXPECT_EQ(Battle().mysteryDungeonActInfo, "4#4#0");
  EXPECT_TRUE(Shown(floor->find("FloorScrollView/Grid/4"), "EnemyKill")) << "rebuilt on the new stage";
}

// --- The chat line ----------------------------------------------------------------------------

TEST_F(MysteryPages, OneChatPollRunsWhileTheMainPageIsOpen) {
  for (int i = 0; i < 5; ++i) {
    Dungeon<ProcessButtonMysteryClosePart>().DestroyMysteryDungeonObj({});
    SettleRequests();
  }
  ASSERT_NE(Screens().MysteryDungeonMainObj.get(), nullptr);
  auto polls = [&](size_t from) {
    size_t n = 0;
    for (const std::string& r : SentTotalpackets(from)) n += r.rfind("290,", 0) == 0;
    return n;
  };
  size_t from = RequestCount();
  advance(5.5f);
  EXPECT_EQ(polls(from), 1u) << "five rebuilds, one chain";
  SettleRequests();
  from = RequestCount();
  advance(5.5f);
  EXPECT_EQ(polls(from), 1u);
  Dungeon<ProcessButtonMysteryDungeonPart>().OnClickCloseMysteryDungeonMainObj();
  SettleRequests();
  from = RequestCount();
  advance(12.0f);
  EXPECT_EQ(polls(from), 0u) << "the lobby alone is not polled";
  EXPECT_EQ(Label(Screens().MysteryDungeonLobbyObj.get(), "Chat/OutputChat/value"), "See you on stage 3");
}

// --- Lobby records ----------------------------------------------------------------------------

TEST_F(MysteryPages, TheActListHoldsNoMoreActsThanTheStageTable) {
  Act("3#2#0");
  ASSERT_EQ(Records("271,2,40"), ReplyBodyResult::completed);
  eng::Object* grid = Screens().MysteryDungeonLobbyObj.get()->find("ActListScrollView/Grid");
  EXPECT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(Records("271,2,x"), ReplyBodyResult::failed);
  ASSERT_EQ(Records("271,2,0"), ReplyBodyResult::completed);
  EXPECT_EQ(grid->child_count(), 0u);
}

// --- Treasure ---------------------------------------------------------------------------------

TEST_F(MysteryPages, OnlyABoxOpensTheTreasurePopupAndANewOneReplacesTheOld) {
  Dungeon<ProcessButtonMysteryActionsPart>().OnClickMysteryDungeonTreasureOpen("9001", "4");
  EXPECT_FALSE(Screens().MysteryDungeonSelectTreasure) << "the golem is no box";
  Dungeon<ProcessButtonMysteryActionsPart>().OnClickMysteryDungeonTreasureOpen("9002", "5");
  eng::Object* first = Screens().MysteryDungeonSelectTreasure.get();
  ASSERT_NE(first, nullptr);
  Dungeon<ProcessButtonMysteryActionsPart>().OnClickMysteryDungeonTreasureOpen("9003", "5");
  eng::Object* second = Screens().MysteryDungeonSelectTreasure.get();
  EXPECT_FALSE(first->alive());
  EXPECT_EQ(Bindings(second->find("Button")),
            "askpopupcheck(object, enum ProcessButton::eAskType 91, text \"9003,5\")");
  second->find<eng::ui::Button>("Close")->click();
  step();
  EXPECT_FALSE(Screens().MysteryDungeonSelectTreasure);
}

// --- Search -----------------------------------------------------------------------------------

TEST_F(MysteryPages, TheSearchScreenBindsAFightOrAChestAndItsStoneDragStopsWhenLeft) {
  Act("3#2#0");
  ASSERT_EQ(Records("159,1,7001#4#5000#5000#0#Finder#0##3#0$159,2,15"), ReplyBodyResult::completed);
  eng::Object* screen = Screens().MysteryDungeonSearchObj.get();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Bindings(screen->find("BtnAttack")), "OnClickMysteryDungeonStart(text \"7001#4#Finder\", text \"3\")");
  EXPECT_EQ(Bindings(screen->find("Btnhelp")), "OnClickMysteryDungeonRequestSupport(text \"7001\")");
  EXPECT_FALSE(Shown(screen, "MonsterScreen/BtnSummonBoss")) << "stage 2 summons no act boss";
  EXPECT_EQ(screen->find("RewardList/RewardListScrollView/Grid")->child_count(), 3u);
  EXPECT_TRUE(Dungeon<ProcessButtonMysteryActionsPart>().playEffectSoundStoneDrag01);
  RecordSounds();
  Dungeon<ProcessButtonMysteryActionsPart>().OnClickMysteryDungeonWithDraw();
  advance(2.0f);
  for (int32_t s : Sounds()) EXPECT_NE(s, 145) << "no stone drag after leaving";

  ASSERT_EQ(Records("159,1,7002#5#1#1#0#Finder#0##3#0"), ReplyBodyResult::completed);
  EXPECT_EQ(Bindings(Screens().MysteryDungeonSearchObj.get()->find("BtnAttack")),
            "OnClickMysteryDungeonTreasureOpen(text \"7002\", text \"5\")");
  EXPECT_EQ(Records("159,1,7003#99#1#1#0#Finder#0##3#0"), ReplyBodyResult::failed) << "no such monster";
  EXPECT_EQ(Records("159,1,7003#4"), ReplyBodyResult::failed);
}

TEST_F(MysteryPages, SearchRewardsDropRepeatsAndSortAsTextBeforeTheyTurnAround) {
  using R = GDM::MysteryDungeonKillRewardTemplate_;
  test_support::GridRows rows;
  auto reward = [](const char* id, const char* group, const char* kind, const char* value) {
    return test_support::GridRows::Row<R>(id, R::max, {{R::monsterType, group}, {R::rewardType, kind}, {R::rewardValue, value}});
  };
  rows.Fill(GDM::MysteryDungeonKillRewardTemplate,
            {reward("1", "12", "21", "12"), reward("2", "12", "21", "7"), reward("3", "15", "21", "12"),
             reward("4", "12", "1", "100"), reward("5", "15", "1", "500"), reward("", "", "", ""),
             reward("7", "12", "21", "9")});
  using Entry = std::pair<int32_t, std::string>;
  EXPECT_EQ(mysterydungeon::SearchRewards("12", "15"), (std::vector<Entry>{{21, "7"}, {21, "12"}, {1, "100"}}))
      << "an empty id ends the table; the first kind-1 value stays";
}

TEST_F(MysteryPages, AFightStartsAtOnceOnTheOwnStageOrFindAndAsksOtherwise) {
  Act("3#2#0");
  struct Case {
    const char* data;
    const char* stage;
    V outcome;
  } cases[] = {
      {"7001#4#Other", "2", {"143,7001,,"}},
      {"7001#4#Other", "3", {"ask enum ProcessButton::eAskType 136 text \"7001#4#Other,3\""}},
      {"7001#3#Other", "3", {"143,7001,,"}},  // the slime king may be fought from anywhere
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    const size_t from = RequestCount();
    Dungeon<ProcessButtonMysteryActionsPart>().OnClickMysteryDungeonStart(c.data, c.stage);
    EXPECT_EQ(Outcome(from), c.outcome);
  }
  Dungeon<ProcessButtonMysteryDungeonPart>().mysteryDungeonTotalSearchCount = 0;
  Dungeon<ProcessButtonMysteryDungeonPart>().mysteryDungeonFloorSearchCount = 1;
  Dungeon<ProcessButtonMysteryActionsPart>().OnClickMysteryDungeonSearch();
  EXPECT_NE(Screens().waitingpopupobj.get(), nullptr) << "the act's searches are enough";
}

// --- Event store and ranking ------------------------------------------------------------------

TEST_F(MysteryPages, StorePricesRiseWithPurchasesUpToTheirCapInSinglePrecision) {
  using C = GDM::MysteryDungeonEventStoreTemplate_;
  test_support::GridRows rows;
  auto row = [](const char* id, const char* type, const char* cost, const char* rise, const char* limit, const char* cap) {
    return test_support::GridRows::Row<C>(id, C::max,
                                          {{C::desc_key, "STORE_ROW"}, {C::type, type}, {C::costType, "1"}, {C::costValue, cost},
                                           {C::rewardType, "3"}, {C::increaseValue, rise}, {C::limitCount, limit},
                                           {C::maxValueCount, cap}, {C::purchaseCondition, "2"}});
  };
  rows.Fill(GDM::MysteryDungeonEventStoreTemplate,
            {row("1", "1", "100", "500", "5", "10"), row("2", "1", "30", "250", "5", "10"), row("3", "2", "30", "250", "9", "")});
  struct Case {
    int32_t row;
    const char* bought;
    const char* price;
  } prices[] = {{1, "0", "100"}, {1, "3", "115"}, {1, "10", "150"}, {1, "25", "150"}, {2, "1", "30.75"}, {3, "40", "60"}};
  for (const Case& c : prices) EXPECT_EQ(mysterydungeon::StorePrice(c.row, c.bought), c.price) << c.row << " " << c.bought;
  EXPECT_EQ(mysterydungeon::StorePrice(1, "x"), std::nullopt);

  Act("8#6#0");  // act 2: row 2 asks for act 1, stage 1
  ASSERT_EQ(Records("164,0,$164,1,5#4#$164,2,"), ReplyBodyResult::completed);
  eng::Object* grid = Screens().MysteryDungeonEventStore.get()->find("MysteryStoreScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 5u) << "title 1, rows 1 and 2, title 2, row 3";
  eng::Object* first = grid->find("1");
  EXPECT_EQ(Label(first, "limit"), "Max");
  EXPECT_FALSE(first->find<eng::ui::Button>("Button")->enabled());
  EXPECT_EQ(Label(grid->find("2"), "limit"), "4 / 5");
  EXPECT_TRUE(Shown(grid->find("2"), "Cover")) << "bought in another act than its condition";
  EXPECT_FALSE(Shown(first, "Cover")) << "row 1 has no condition";
  EXPECT_EQ(Label(grid->find("3"), "Button/price"), "30.75") << "an empty count counts as one";
  EXPECT_EQ(Bindings(grid->find("2/Button")), "OnClickMysteryDungeonStoreItem(int32 2, object)");
  EXPECT_EQ(Records("164,1,5"), ReplyBodyResult::failed) << "fewer counts than rows";

  ASSERT_EQ(Records("165,2,0#5#3"), ReplyBodyResult::completed);
  EXPECT_EQ(Label(grid->find("1"), "Button/price"), "100");
  EXPECT_EQ(Label(grid->find("2"), "limit"), "Max");
  EXPECT_EQ(Label(grid->find("3"), "Button/price"), "30.75") << "a row without a cap is not redrawn";
}

TEST_F(MysteryPages, TheRankingFillsItsRowsAndTheOwnRank) {
  const size_t from = RequestCount();
  Dungeon<ProcessButtonMysteryPopupsPart>().OnClickMysteryRank();
  SettleRequests();
  Dungeon<ProcessButtonMysteryPopupsPart>().OnClickMysteryRank();
  EXPECT_EQ(SentTotalpackets(from), (V{"148,1,,", "148,1,,"})) << "the first request stores tab 1";
  ASSERT_EQ(Records("166,0,$166,1,[b]Ann#1#900$166,11,$166,2,me#15#900"), ReplyBodyResult::completed);
  eng::Object* popup = Screens().MysteryDungeonRankingObj.get();
  ASSERT_NE(popup, nullptr);
  eng::Object* row = popup->find("RankingScrollView/Grid")->child(0);
  EXPECT_EQ(Label(row, "ID"), ui::EscapeMarkup("[b]Ann"));
  EXPECT_EQ(Label(popup, "MyRank/MyRankScore"), "15");
  EXPECT_EQ(Label(popup, "MyRank/MyPointScore"), "900");
}

// --- Support list -----------------------------------------------------------------------------

TEST_F(MysteryPages, TheSupportListsBuildTheirTabsAndRefuseBrokenEntries) {
  // index#monster#maxHP#HP#server#finder#name#killer server##killer#emblem#stage
  auto entry = [](const char* index, const char* monster, const char* emblem) {
    return std::string(index) + "#" + monster + "#100#40#7#u1#[i]Finder#8##Killer#" + emblem + "#3";
  };
  const std::string golem = entry("9001", "4", ""), chest = entry("9002", "5", ""), slime = entry("9003", "3", "");
  ASSERT_EQ(Records("160,0,$160,1," + golem + "*0*" + chest + "$160,3,"), ReplyBodyResult::completed);
  eng::Object* window = Screens().MysteryDungeonSingularityObj.get();
  ASSERT_NE(window, nullptr);
  eng::Object* grid = window->find("SingularityScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 2u) << "the \"0\" between them is skipped";
  EXPECT_EQ(Bindings(grid->child(0)->find("BtnAttack")), "OnClickMysteryDungeonStart(text \"9001#4#u1\", text \"3\")");
  EXPECT_EQ(Bindings(grid->child(1)->find("BtnAttack")), "OnClickMysteryDungeonTreasureOpen(text \"9002\", text \"5\")");
  EXPECT_EQ(Label(grid->child(0), "FindName"), ui::EscapeMarkup("[i]Finder"));
  EXPECT_EQ(Bindings(window->find("TabKill")), "OnClickMonsterSigularityList()");

  ASSERT_EQ(Records("160,2," + slime), ReplyBodyResult::completed);
  ASSERT_EQ(grid->child_count(), 3u);
  EXPECT_EQ(Label(grid->child(2), "BtnSupport/BtnAttackText"), mysterydungeon::T("GM_MYSTERY_SHARING"));
  EXPECT_FALSE(grid->child(2)->find<eng::ui::Button>("BtnSupport")->enabled());
  EXPECT_EQ(Records("160,2," + slime + "*0"), ReplyBodyResult::failed) << "a shared list skips nothing";
  EXPECT_EQ(Records("160,1,9001#99#1#1#7#u1#F#8##K##3"), ReplyBodyResult::failed) << "no such monster";
  ASSERT_EQ(Records("160,1,0"), ReplyBodyResult::completed);
  EXPECT_EQ(grid->child_count(), 0u);

  test_support::GridRows emblems;
  emblems.Fill(GDM::Guildemblem, {"1,0,bg1,0,3,0,0", "2,1,fr2,0,3,0,0"});
  ASSERT_EQ(Records("162,0,$162,1," + entry("1", "4", "1&2") + "*" + entry("2", "4", "1&2&1")), ReplyBodyResult::completed);
  EXPECT_EQ(Bindings(window->find("Tabcurrently")), "OnClickMonsterList()");
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_FALSE(Shown(grid->child(0), "GuildEmblem")) << "three characters draw no emblem";
  EXPECT_TRUE(Shown(grid->child(1), "GuildEmblem"));
  EXPECT_EQ(grid->child(1)->find<eng::ui::Sprite>("GuildEmblem/EmblemFrame")->sprite_name(), "fr2");
  EXPECT_EQ(Records("162,2," + entry("3", "4", "1&2&3&4&5")), ReplyBodyResult::failed) << "five layers";
}

// --- Monster rewards and rules ----------------------------------------------------------------

TEST_F(MysteryPages, TheMonsterRewardPopupStepsOverActRowsAndKeepsItsArrowsBoundOnce) {
  Dungeon<ProcessButtonMysteryPopupsPart>().OnClickMysteryDungeonMonsterReward(2, true);
  eng::Object* popup = Screens().MysteryDungeonRewardObj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Shown(popup, "BtnLeft")) << "act 1, stage 1";
  EXPECT_TRUE(Shown(popup, "BtnRight"));
  EXPECT_EQ(Label(popup, "NameTitle/FloorNumb"), "Act 1-1");
  popup->find<eng::ui::Button>("BtnRight")->click();
  popup->find<eng::ui::Button>("BtnRight")->click();
  popup->find<eng::ui::Button>("BtnRight")->click();
  step();
  EXPECT_EQ(Screens().MysteryDungeonRewardObj.get(), popup) << "refilled, not replaced";
  EXPECT_EQ(Dungeon<ProcessButtonMysteryPopupsPart>().MonsterRewardInfoStage, 6) << "row 5 is the act's title";
  EXPECT_EQ(Label(popup, "NameTitle/FloorNumb"), "Act 2-1");
  EXPECT_EQ(Bindings(popup->find("BtnRight")), "moveMysteryDungeonMonsterReward(int32 1)");
  EXPECT_EQ(Bindings(popup->find("BtnBack")), "DestroyMysteryDungeonObj(object)");
  Dungeon<ProcessButtonMysteryPopupsPart>().OnClickMysteryDungeonMonsterReward(8, true);
  EXPECT_FALSE(popup->alive());
  EXPECT_FALSE(Shown(Screens().MysteryDungeonRewardObj.get(), "BtnRight")) << "the last stage";
}

TEST_F(MysteryPages, ARulePopupIsReusedAndItsCloseGivesTheBackKeyToTheMainPage) {
  Dungeon<ProcessButtonMysteryRulesPart>().OnClickMysteryRule();
  eng::Object* rule = Screens().MysteryDungeonRuleObj.get();
  ASSERT_NE(rule, nullptr);
  Dungeon<ProcessButtonMysteryRulesPart>().OnClickMysteryRule();
  EXPECT_EQ(Screens().MysteryDungeonRuleObj.get(), rule);
  EXPECT_EQ(Bindings(rule->find("Back")), "DestroyMysteryDungeonRule(object)");
  rule->find<eng::ui::Button>("Back")->click();
  step();
  EXPECT_FALSE(Screens().MysteryDungeonRuleObj);
  const size_t from = RequestCount();
  Dungeon<ProcessButtonMysteryPopupsPart>().OnClickInitMystery();
  EXPECT_EQ(SentTotalpackets(from), V{"152,,,"});
}

}  // namespace

// --- The event coin -----------------------------------------------------------------------------

TEST_F(MysteryPages, TheEventCoinCountsOnThePlayScreenAndSaysWhetherCoinsCame) {
  // Nothing happens without the play screen.
  ASSERT_EQ(Records("188,5,$"), ReplyBodyResult::completed);
  EXPECT_EQ(Dungeon<ProcessButtonMysteryDungeonPart>().TotalCoin, 0);

  eng::Object& play = world().create("Play");
  eng::Object& point = world().create("Point", &play);
  for (const char* name : {"Cover", "GetEffect", "RedDot"}) world().create(name, &point);
  eng::Object& button = world().create("RewardButton", &point);
  world().create("CoinNumb", &button).add<eng::ui::Label>();
  Screens().rankingeventplayobj = &play;
  const auto shown = [&](const char* path) { return play.find(path)->active_self(); };
  auto& screens = Screens();

  ASSERT_EQ(Records("188,3#0,$"), ReplyBodyResult::completed);
  EXPECT_EQ(Dungeon<ProcessButtonMysteryDungeonPart>().TotalCoin, 3);
  EXPECT_FALSE(shown("Point/Cover"));
  EXPECT_TRUE(shown("Point/GetEffect") && shown("Point/RedDot") && shown("Point/RewardButton/CoinNumb"));
  EXPECT_EQ(Label(&play, "Point/RewardButton/CoinNumb"), "x3");
  ASSERT_NE(screens.messageBoxpopup.get(), nullptr) << "a gain of 0 says no coin came";
  EXPECT_EQ(Label(screens.messageBoxpopup.get(), "Message2"), ui::Text("GM_MYSTERY_NOT_GET_COIN"));
  screens.messageBoxpopup.get()->destroy();
  step();

  // A plain count shows no message; an empty one reads 0 and covers the counter.
  ASSERT_EQ(Records("188,,$"), ReplyBodyResult::completed);
  EXPECT_EQ(Dungeon<ProcessButtonMysteryDungeonPart>().TotalCoin, 0);
  EXPECT_TRUE(shown("Point/Cover"));
  EXPECT_FALSE(shown("Point/GetEffect") || shown("Point/RedDot") || shown("Point/RewardButton/CoinNumb"));
  EXPECT_EQ(screens.messageBoxpopup.get(), nullptr);

  EXPECT_EQ(Records("188,x#2,$"), ReplyBodyResult::failed);
}
