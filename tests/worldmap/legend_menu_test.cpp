#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/worldmap/legend_menu_rules.h"
#include "game/worldmap/process_button_legend_dungeon_menu_part.h"
#include "game/worldmap/process_button_legend_dungeon_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "tests/worldmap/message_box_text.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Int = playerinfo::ST_characterdata_int;
using GDM = GameDataManager;
using Kind = GDM::LegendlDungeonType;
using test_support::GridRows;

const std::string kJoined = "#0#0#0#0#0*0*0*0#1#0#0", kNotJoined = "#0#0#0#0#0*0*0*0#0#0#0";

// Sunday 2026-01-04 at noon; the dimension and dark tickets (goods 147, 148) in slots 30
// and 31.
class LegendMenuTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::none, "");
    step(2);
    world().set_wall_clock(
        std::make_unique<eng::ManualWallClock>(devicetime::FromCivil(2026, 1, 4, 12) * eng::k_micros_per_second));
    using Goods = GDM::goodstype_;
    const std::map<int32_t, std::string> slots = {{147, "30"}, {148, "31"}};
    std::vector<std::string> goods;
    for (int32_t id = 1; id <= 150; ++id) {
      const auto slot = slots.find(id);
      goods.push_back(GridRows::Row(std::to_string(id), Goods::max,
                                    {{Goods::goodsid, std::to_string(id)},
                                     {Goods::linkintdata, slot != slots.end() ? slot->second : ""}}));
    }
    rows_.Fill(GDM::goodstype, goods);
    for (auto [key, text] :
         {std::pair{"PB_TEXT_UNTILENTERREQUESTEND", "join until {0}"}, std::pair{"PB_TEXT_UNTILENTERREQUEST", "join in {0}"},
          std::pair{"PB_TEXT_UNTILDUNGEONEND", "open until {0}"}, std::pair{"PB_TEXT_UNTILDUNGEONSTART", "opens in {0}"},
          std::pair{"PB_TEXT_DUNGEONCLOSED", "closed"}, std::pair{"PB_TEXT_WAITING", "waiting"},
          std::pair{"PB_TEXT_ENTERREQUEST", "join"}, std::pair{"PB_TEXT_ENTER", "enter"},
          std::pair{"PB_TEXT_REWARD1", "reward"}, std::pair{"PB_TEXT_LEGENDDUNGEON_RAREJOINED", "PB_TEXT_LEGENDDUNGEON_RAREJOINED"},
          std::pair{"PB_TEXT_LEGENDDUNGEON_NORMALJOINED", "PB_TEXT_LEGENDDUNGEON_NORMALJOINED"},
          std::pair{"SVR_TEXT_0197", "SVR_TEXT_0197"},
          std::pair{"PB_TEXT_NOTENTERLEGENDDUNGEON", "PB_TEXT_NOTENTERLEGENDDUNGEON"}}) {
      TextManager::Instance().stringTable[key] = {text, text, text, text};
    }
    TextManager::Instance().mLanguageIndex = 0;
  }

  playerinfo& player() { return Player(game()); }
  template <class Part>
  Part& map() { return PartOf<Part>(ui()); }
  eng::Object* Menu() { return PartOf<ProcessButtonScreensPart>(ui()).LegendGirlDungeonMenuObj.get(); }
  eng::Object* Tile(size_t n) { return Menu()->find("NormalScroll/Grid")->child(n); }

  // The schedule with `entry` for kind `k` alone, as the reply header carries it.
  static std::string Only(size_t k, const std::string& entry) {
    std::string out;
    for (size_t i = 0; i <= 9; ++i) out += (i > 0 ? "$" : "") + (i == k ? entry : std::string());
    return out;
  }

  // "time label|button shown|button label|dot" of a tile.
  static std::string State(eng::Object* tile) {
    return tile->find<eng::ui::Label>("Image/Texture/TimeLabel")->text() + "|" +
           (tile->find("Image/Button_Enter")->active_self() ? "shown" : "hidden") + "|" +
           tile->find<eng::ui::Label>("Image/Button_Enter/Label")->text() + "|" +
           (tile->find("Image/Button_Enter/Dot")->active_self() ? "dot" : "-");
  }

  GridRows rows_;
};

TEST(LegendMenuRules, ThePhasesInTheirTestedOrder) {
  const auto at = [](int h) { return devicetime::FromCivil(2026, 1, 4, h); };
  const std::optional<legendmenu::Windows> w =
      legendmenu::WindowsOf("1*2026-01-04*10:00*14:00*2026-01-04*16:00*20:00*1");
  ASSERT_TRUE(w.has_value());
  using P = legendmenu::Phase;
  struct Case {
    int hour;
    P phase;
  };
  for (const Case& c : std::vector<Case>{{9, P::beforeRegistration}, {10, P::registration}, {13, P::registration},
                                         {14, P::beforeEntry}, {16, P::entry}, {19, P::entry}, {20, P::closed}}) {
    EXPECT_EQ(legendmenu::PhaseAt(*w, at(c.hour)), c.phase) << c.hour;
  }
  EXPECT_FALSE(legendmenu::WindowsOf("1*2026-01-04*10:00").has_value());
  EXPECT_EQ(legendmenu::Twin(2), 8);
  EXPECT_EQ(legendmenu::Twin(9), 3);
  EXPECT_EQ(legendmenu::Twin(5), 0);
}

TEST_F(LegendMenuTest, EachTileFollowsItsWindowsTheRecordsAndTheTickets) {
  const std::string reg = "1*2026-01-04*10:00*14:00*2026-01-05*10:00*22:00*1";
  const std::string before = "1*2026-01-04*13:00*14:00*2026-01-05*10:00*22:00*1";
  const std::string entry = "1*2026-01-03*10:00*14:00*2026-01-04*10:00*14:00*1";
  const std::string between = "1*2026-01-04*08:00*10:00*2026-01-05*18:00*22:00*1";
  const std::string done = "1*2026-01-03*08:00*10:00*2026-01-03*18:00*22:00*1";
  struct Case {
    const char* name;
    std::string schedule;
    std::map<Kind, std::string> users;
    int64_t tickets;
    bool reward;
    std::string state;
  } cases[] = {
      {"registration with a ticket", reg, {{Kind::Diemntion, kNotJoined}}, 1, false, "join until 02:00:00|shown|join|dot"},
      {"registration without a ticket", reg, {{Kind::Diemntion, kNotJoined}}, 0, false, "join until 02:00:00|shown|join|-"},
      {"registration, joined", reg, {{Kind::Diemntion, kJoined}}, 1, false, "join until 02:00:00|shown|waiting|-"},
      {"registration, the twin joined", reg, {{Kind::DimensionTrain, kJoined}}, 1, false, "join until 02:00:00|shown||-"},
      {"before registration", before, {}, 1, false, "join in 01:00:00|hidden||-"},
      {"entry, not joined", entry, {{Kind::Diemntion, kNotJoined}}, 1, false, "open until 02:00:00|shown|enter|-"},
      {"between the windows: 30 hours", between, {}, 1, false, "opens in 30:00:00|hidden||-"},
      {"closed with a reward", done, {}, 1, true, "closed|shown|reward|-"},
      {"closed", done, {}, 1, false, "closed|hidden||-"},
      {"switched off", "0*2026-01-04*10:00*14:00*2026-01-05*10:00*22:00*1", {}, 1, false, "closed|hidden||-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().LegendAllUserData = c.users;
    player().LegendDungeonRewardRedDot = {{Kind::Diemntion, c.reward}};
    player().Data_int[static_cast<Int>(30)] = c.tickets;
    test_support::ReceiveDataHeader(game(), "40,True,84," + Only(1, c.schedule));
    step(2);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(map<ProcessButtonLegendDungeonMenuPart>().LegendDungeonTabType, "0");
    EXPECT_EQ(Menu()->find("NormalScroll/Grid")->child_count(), 6u);
    EXPECT_EQ(State(Tile(0)), c.state);
  }
  // A dot the routine showed stays when the ticket is gone.
  player().LegendAllUserData = {{Kind::Diemntion, kNotJoined}};
  player().Data_int[static_cast<Int>(30)] = 1;
  test_support::ReceiveDataHeader(game(), "40,True,84," + Only(1, reg));
  step(2);
  player().Data_int[static_cast<Int>(30)] = 0;
  step(2);
  EXPECT_EQ(State(Tile(0)), "join until 02:00:00|shown|join|dot");
}

TEST_F(LegendMenuTest, TheTabsBuildTheirTilesAndTheCloseAsksForTheRedPoints) {
  test_support::ReceiveDataHeader(game(), "40,True,84," + Only(9, "1*2026-01-04*10:00*14:00*2026-01-05*10:00*22:00*1"));
  map<ProcessButtonLegendDungeonMenuPart>().UpdateLegendDugeonMenu(1);
  step(1);
  ASSERT_EQ(Menu()->find("NormalScroll/Grid")->child_count(), 3u);
  EXPECT_TRUE(Tile(0)->find("RareItem")->active_self());
  EXPECT_FALSE(Tile(0)->find("LegendItemStore")->active_self());
  EXPECT_TRUE(Menu()->find("Tab/TabSpecial/TabSpecialOn")->active_self());
  EXPECT_FALSE(Menu()->find("Tab/TabNormal/TabNormalOn")->active_self());
  EXPECT_FLOAT_EQ(Tile(2)->find("Image/Girl")->position().x, -10) << "kind 9's girl stands apart";
  map<ProcessButtonLegendDungeonMenuPart>().UpdateLegendDugeonMenu(2);
  step(1);
  EXPECT_EQ(Menu()->find("NormalScroll/Grid")->child_count(), 0u) << "any other tab builds no tiles";
  EXPECT_EQ(map<ProcessButtonLegendDungeonMenuPart>().LegendDungeonTabType, "2");

  const size_t from = RequestCount();
  map<ProcessButtonLegendDungeonMenuPart>().CloseLegendGirlDungeonMenu();
  ASSERT_FALSE(SentTotalpackets(from).empty());
  EXPECT_EQ(SentTotalpackets(from).front(), "84,ForRedPoint,,");
  test_support::ReceiveDataHeader(game(), "40,True,84,ForRedPoint," + Only(1, "1*x"));
  EXPECT_EQ(SentTotalpackets(from).back(), "269,,,");
  EXPECT_EQ(player().LegendEventData.size(), 10u);
  test_support::ReceiveDataHeader(game(), "40,True,269,a`b`c`d`e`f`g`h`i`j");
  EXPECT_EQ(map<ProcessButtonLegendDungeonPart>().legenddungeonUserInfo.at(9), "j");
  test_support::ReceiveDataHeader(game(), "40,True,269,a`b");
  EXPECT_EQ(map<ProcessButtonLegendDungeonPart>().legenddungeonUserInfo.at(1), "b") << "a short reply changes nothing";
  EXPECT_TRUE(logged(eng::LogLevel::warning, "holds 2 of its 10"));
}

TEST_F(LegendMenuTest, ATapClaimsJoinsEntersOrExplains) {
  const std::string reg = "1*2026-01-04*10:00*14:00*2026-01-05*10:00*22:00*1";
  const std::string entry = "1*2026-01-03*10:00*14:00*2026-01-04*10:00*14:00*1";
  const std::string before = "1*2026-01-04*13:00*14:00*2026-01-05*10:00*22:00*1";
  const std::string done = "1*2026-01-03*08:00*10:00*2026-01-03*18:00*22:00*1";
  struct Case {
    const char* name;
    Kind kind;
    std::string entry;
    std::map<Kind, std::string> users;
    bool reward;
    std::string message, sent;
    int start;
    bool dialog;
  } cases[] = {
      {"a waiting reward is claimed even while open", Kind::Diemntion, reg, {}, true, "", "65,1,,", 0, false},
      {"registration: join", Kind::Diemntion, reg, {{Kind::Diemntion, kNotJoined}}, false, "", "", 0, true},
      {"registration: already joined", Kind::Diemntion, reg, {{Kind::Diemntion, kJoined}}, false, "", "", 0, false},
      {"registration: the training twin joined", Kind::Diemntion, reg, {{Kind::DimensionTrain, kJoined}}, false,
       "PB_TEXT_LEGENDDUNGEON_RAREJOINED", "", 0, false},
      {"registration: the base joined", Kind::DimensionTrain, reg, {{Kind::Diemntion, kJoined}}, false,
       "PB_TEXT_LEGENDDUNGEON_NORMALJOINED", "", 0, false},
      {"before registration", Kind::Diemntion, before, {}, false, "SVR_TEXT_0197", "", 0, false},
      {"entry: late", Kind::Diemntion, entry, {{Kind::Diemntion, kNotJoined}}, false, "", "", 0, true},
      {"entry: the twin joined", Kind::DimensionTrain, entry, {{Kind::Diemntion, kJoined}}, false,
       "PB_TEXT_LEGENDDUNGEON_NORMALJOINED", "", 0, false},
      {"closed", Kind::Diemntion, done, {}, false, "PB_TEXT_NOTENTERLEGENDDUNGEON", "", 0, false},
      {"entry: joined starts", Kind::Diemntion, entry, {{Kind::Diemntion, kJoined}}, false, "", "", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player().LegendEventData.clear();
    for (size_t i = 0; i <= 9; ++i) player().LegendEventData.push_back(i == static_cast<size_t>(c.kind) ? c.entry : "");
    player().LegendAllUserData = c.users;
    player().LegendDungeonRewardRedDot = {{c.kind, c.reward}};
    SettleRequests();
    const size_t from = RequestCount();
    map<ProcessButtonLegendDungeonMenuPart>().OnClickLegendDungeon(c.kind);
    const std::vector<std::string> sent = SentTotalpackets(from);
    step(2);
    const std::string box = worldmap_test::TakeMessageBox(ui());
    EXPECT_EQ(box.empty() ? "" : box.substr(box.find(" / ") + 3), c.message);
    EXPECT_EQ(sent.empty() ? "" : sent.back(), c.sent);
    EXPECT_EQ(SentData(51, from).size(), static_cast<size_t>(c.start));
    eng::Object* dialog = PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get();
    EXPECT_EQ(dialog != nullptr && dialog->active_self(), c.dialog);
    if (dialog != nullptr) dialog->destroy();
    step(1);
  }
}

TEST_F(LegendMenuTest, AKindWithoutABattleGetsNoScreenAndTheCloseRebuildsTheTab) {
  map<ProcessButtonLegendDungeonPart>().EnterLegendGirlDungeon("5", true);
  EXPECT_FALSE(map<ProcessButtonLegendDungeonPart>().LegendDungeonObj.alive());
  EXPECT_TRUE(logged(eng::LogLevel::warning, "kind 5, which has no battle"));
  map<ProcessButtonLegendDungeonPart>().EnterLegendGirlDungeon("12", true);
  EXPECT_FALSE(map<ProcessButtonLegendDungeonPart>().LegendDungeonObj.alive());

  // Closing before the menu was ever built does not build it.
  map<ProcessButtonLegendDungeonPart>().EnterLegendGirlDungeon("1", true);
  ASSERT_TRUE(map<ProcessButtonLegendDungeonPart>().LegendDungeonObj.alive());
  map<ProcessButtonLegendDungeonPart>().CloseLegendGirlDungeon();
  step(1);
  EXPECT_EQ(Menu(), nullptr);

  map<ProcessButtonLegendDungeonMenuPart>().UpdateLegendDugeonMenu(1);
  map<ProcessButtonLegendDungeonPart>().EnterLegendGirlDungeon("8", true);
  step(1);
  EXPECT_FALSE(Menu()->active_self()) << "the menu hides behind the dungeon";
  map<ProcessButtonLegendDungeonPart>().CloseLegendGirlDungeon();
  step(1);
  ASSERT_NE(Menu(), nullptr);
  EXPECT_TRUE(Menu()->active_self());
  EXPECT_EQ(Menu()->find("NormalScroll/Grid")->child_count(), 3u) << "rebuilt on the special tab";
}

}  // namespace
