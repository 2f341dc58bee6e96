// The dimension crack's lobby: its build from the running crack, the start request it
// allows only with a girl of the weak type, and the way back to the world map.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/services/settings_store.h"
#include "game/client/util.h"
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"
#include "game/worldmap/process_button_dimension_crack_part.h"
#include "game/worldmap/process_button_world_map_red_point_part.h"
#include "tests/battle_boss/boss_stage.h"

namespace {

using UI = ProcessButtonCorePart::UI_STATE;
using Crack = GameDataManager::DimentionCrackTemplate_;

class CrackLobbyTest : public boss_test::BossStageTest {
 protected:
  void SetUp() override {
    BossStageTest::SetUp();
    Player(game()).Data_DimentionCrackUser = {"", "", "", "", ""};
    crack_ = PartOf<ProcessButtonContentPart>(ui()).GetCurrentDimentionCrack();
    ClearRecords();
  }
  eng::Object* Screen() override { return PartOf<ProcessButtonScreensPart>(ui()).dimentionCrackObj.get(); }
  void Open() {
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::DimentionCrack, "");
    step(2);
  }
  std::string BoxMessage() {
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    auto* l = box != nullptr ? box->try_find<eng::ui::Label>("Message2") : nullptr;
    return l != nullptr ? l->text() : "";
  }

  // A crack for every weekday (crack i on day i - 1), each weak against type `walkThrough`;
  // the running crack's id.
  std::string CracksWeakAgainst(const char* walkThrough) {
    for (int32_t i = 1; i <= 7; ++i) {
      auto& t = GameDataManager::dimentionCrackTemplate;
      tables_.Cell(t, i, Crack::Index, std::to_string(i));
      tables_.Cell(t, i, Crack::DayOfWeek, std::to_string(i - 1));
      tables_.Cell(t, i, Crack::WalkThroutgh, walkThrough);
    }
    tables_.Apply();
    return PartOf<ProcessButtonContentPart>(ui()).GetCurrentDimentionCrack();
  }

  std::string crack_;
  combat_test::TableWriter tables_;
};

TEST_F(CrackLobbyTest, TheLobbyShowsTheRunningCrackAndAsksForItsRanking) {
  ASSERT_FALSE(crack_.empty()) << "the fixture has a crack for every weekday";
  const size_t from = SentTotalpackets().size();
  Open();
  ASSERT_NE(Screen(), nullptr);
  auto& world = PartOf<ProcessButtonDimensionCrackPart>(ui());
  EXPECT_EQ(world.currentDimentionCrackEventIndex, std::stoi(crack_));
  EXPECT_TRUE(world.IsCollectDimentionCrackTime);
  EXPECT_TRUE(Shown("MyInfo"));
  // No attack used yet: the start button's dot shows.
  EXPECT_TRUE(Shown("Ready/base/Dot"));
  std::vector<std::string> ranking;
  for (const std::string& d : SentTotalpackets(from)) {
    if (d.starts_with("44,")) ranking.push_back(d);
  }
  EXPECT_EQ(ranking, std::vector<std::string>{"44," + crack_ + ",1,"});
  EXPECT_TRUE(Shown("First")) << "the first visit keeps the overlay";
  ASSERT_NE(GamePlatform::settings, nullptr);
  EXPECT_EQ(GamePlatform::settings->get_int("DimentionCrackOpen", 0), 1);
  world.OpenDimentionCrack();
  EXPECT_FALSE(Shown("First"));

  click("UI Root/base/MonsterContents/Close");
  step(2);
  EXPECT_EQ(world.currentDimentionCrackEventIndex, 0);
  EXPECT_EQ(ScreenSwitches(0).back(), "screen 60");
}

// The world map's crack dot reads the attack record off-screen: an empty record is no
// attack used yet, not every attack used up.
TEST_F(CrackLobbyTest, TheWorldMapDotStaysWhileAnAttackIsLeft) {
  ASSERT_FALSE(crack_.empty());
  std::string thirty;
  for (int32_t i = 0; i < 30; ++i) thirty += std::to_string(900 + i) + "*";
  struct Case {
    const char* name;
    std::string attacks;
    bool dot;
  } cases[] = {
      {"no attack used", "", true},
      {"one girl attacked", "31*", true},
      {"every girl attacked", "31*32*33*", false},
      {"thirty attacks used", thirty, false},
  };
  auto& dots = PartOf<ProcessButtonRedPointPart>(ui());
  using RP = ProcessButtonRedPointPart::redpointtype_;
  for (const Case& c : cases) {
    Player(game()).Data_DimentionCrackUser[2] = c.attacks;
    PartOf<ProcessButtonWorldMapRedPointPart>(ui()).updateWorldMapRedPoint();
    EXPECT_EQ(dots.GetRedPointInfo(RP::dimentionCrack), c.dot) << c.name;
  }
}

TEST_F(CrackLobbyTest, TheStartNeedsAGirlOfTheWeakType) {
  ASSERT_FALSE(crack_.empty());
  Open();
  const size_t from = RequestCount();
  // The fixture girls 1 to 3 are all of type 1.
  CracksWeakAgainst("2");
  click("UI Root/base/MonsterContents/Ready/base");
  EXPECT_TRUE(SentData(50, from).empty());
  ASSERT_NE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);
  // The message names the weak type.
  const std::array<std::string, 1> type{ui::Text("PB_TEXT_RICH3")};
  EXPECT_EQ(BoxMessage(), Util::FormatText(ui::Text("PB_TEXT_ATLEASTONEGIRLFORTYPE"), type));

  const std::string running = CracksWeakAgainst("0");
  // The message box covers the lobby; the button's handler directly.
  PartOf<ProcessButtonDimensionCrackPart>(ui()).StartBattleDimentionCrack();
  EXPECT_EQ(SentData(50, from), std::vector<std::string>{running});
  // The start reply opens the battle over the lobby, which it hides.
  ASSERT_TRUE(run_until([&] { return BattleFieldDimentionCrack::Instance != nullptr && BattleFieldDimentionCrack::Instance->PVPFieldObj.alive(); }));
  EXPECT_FALSE(Screen()->active_self());
}

TEST_F(CrackLobbyTest, AWeakTypeOutsideTheGirlTypesAsksForMannerGirls) {
  using Col = GameDataManager::somegirlTemplate_;
  auto& girls = GameDataManager::somegirlTemplate;
  const auto girlTypes = [&](const char* first) {
    for (int32_t id = 1; id <= 3; ++id) {
      tables_.Cell(girls, id, Col::ID, std::to_string(id));
      tables_.Cell(girls, id, Col::type, id == 1 ? first : "1");
    }
  };
  girlTypes("3");
  const std::string running = CracksWeakAgainst("5");
  Open();
  const size_t from = RequestCount();
  PartOf<ProcessButtonDimensionCrackPart>(ui()).StartBattleDimentionCrack();
  EXPECT_EQ(SentData(50, from), std::vector<std::string>{running}) << "a manner girl may start, as the label says";

  girlTypes("2");
  CracksWeakAgainst("x");
  PartOf<ProcessButtonDimensionCrackPart>(ui()).StartBattleDimentionCrack();
  EXPECT_EQ(SentData(50, from).size(), 1u) << "no number reads as manner too, not as every type";
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr);
}

}  // namespace
