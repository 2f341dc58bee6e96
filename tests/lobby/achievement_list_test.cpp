/*
 * Builds a small achievement table and player record, opens the achievement screen on the real
 * stage, and checks the items drawn and the claims sent. Each item joins the player's step and
 * count for a type with the table row of that type and step. The tables, texts, server start and
 * player values must be in place before ChangeUI, which opens the list from them. A test that
 * changes a value later calls updateAchieve and runs a step before reading the items again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/lobby/process_button_achievement_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_switch_part.h"
#include "held_clock_stage.h"
#include "support/harness/countdown_scene.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using Int = playerinfo::ST_characterdata_int;
using Ach = GDM::AchievemissionTemplate_;
using Sys = GDM::systemdataTemplate_;
using UI = ProcessButtonCorePart::UI_STATE;
using test_support::SceneRow;

// Builds one table row whose reward is 1500 of type 1. An empty title leaves both the title key
// and the description empty; otherwise the key is ACH_TITLE_ and the id, as in ACH_TITLE_3 for row
// 3.
std::string Row(int id, int type, int step, int need, const std::string& title) {
  return SceneRow(Ach::max, {{Ach::id, std::to_string(id)},
                             {Ach::type, std::to_string(type)},
                             {Ach::typevalue, std::to_string(step)},
                             {Ach::needvalue, std::to_string(need)},
                             {Ach::rewardtype, "1"},
                             {Ach::rewardvalue, "1500"},
                             {Ach::title_key, title.empty() ? "" : "ACH_TITLE_" + std::to_string(id)},
                             {Ach::desc, title.empty() ? "" : title + " text"}});
}

// The list over the real stage: type 1 at step 2 (its title left empty), type 2 at step 1,
// type 3 past its last step.
class AchievementList : public HeldClockStage {
 protected:
  void SetUp() override {
    HeldClockStage::SetUp();
    ASSERT_TRUE(tables.Fill(GDM::AchievemissionTemplate, {{1, Row(1, 1, 1, 10, "Level up")},
                                                          {2, Row(2, 1, 2, 20, "")},
                                                          {3, Row(3, 2, 1, 5, "Dates")},
                                                          {4, Row(4, 3, 1, 5, "Searches")}}));
    ASSERT_TRUE(tables.Fill(GDM::systemdataTemplate,
                            {{static_cast<int>(GDM::systemdataid::achieveLevelUpCountDouble), SceneRow(Sys::max, {{Sys::value1, "30"}})}}));
    // ACH_TITLE_2 is absent because row 2 has no title key. All four slots of a key get the same
    // text, so the result does not depend on which one is read.
    for (auto [key, text] : {std::pair{"PB_TEXT_UNTILTHEEND", "until {0}"}, std::pair{"PB_TEXT_DAY", " days"},
                             std::pair{"ACH_TITLE_1", "Level up"}, std::pair{"ACH_TITLE_3", "Dates"}}) {
      TextManager::Instance().stringTable[key] = {text, text, text, text};
    }
    // The start lies 10 days and 5 hours back; the odd hours leave a part day in the time
    // remaining, so the label's rounding is put to the test.
    PartOf<GameManagerServerStartPart>(game()).admin_serverStartDate =
        test_support::DateTimeText(kNow - 10 * 86'400 - 5 * 3600);
    Player().Data_int[Int::achieve1Typeindex] = 2;
    Player().Data_int[Int::achieve1count] = 12;
    Player().Data_int[Int::achieve2Typeindex] = 1;
    Player().Data_int[Int::achieve2count] = 4;
    // Type 3 has a row for step 1 only, so step 2 finds none and the type gets no item.
    Player().Data_int[Int::achieve3Typeindex] = 2;
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::achieve, "");
    step(2);
  }
  void TearDown() override {
    // These tables are static and would carry their rows into the next test.
    GDM::AchievemissionTemplate.Reset();
    GDM::systemdataTemplate.Reset();
    GameStageFixture::TearDown();
  }
  // The leading :: reaches the free function; without it the name would find this member, which
  // takes no argument, and the call would not compile.
  playerinfo& Player() { return ::Player(game()); }
  eng::Object& List() { return *PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::achieve)].get(); }
  // Items are numbered by their place in the grid, not by type; type 2 is Item(1).
  eng::Object& Item(size_t i) { return *List().find("Scroll/Grid")->child(i); }
  std::string Label(eng::Object& root, const std::string& path) { return root.find<eng::ui::Label>(path)->text(); }

  test_support::SceneTables tables;
};

TEST_F(AchievementList, EachTypeAtItsStep) {
  ASSERT_EQ(List().find("Scroll/Grid")->child_count(), 2u) << "type 3 has no row for its step";
  eng::Object& first = Item(0);
  EXPECT_EQ(Label(first, "Border/MissionName"), "Level up") << "an empty title is that of the first step";
  // Step 2 of type 1 is row 2, which needs 20, and the player's count is 12.
  EXPECT_EQ(Label(first, "Condition/Amount"), "12/20");
  EXPECT_TRUE(first.find("DubbleReward")->active_self());
  // 19 days and 19 hours of the 30 remain: cut to 19, and one more.
  EXPECT_EQ(Label(first, "DubbleReward/Date"), "until 20 days");
  // The base reward of 1500 is doubled while the level-up period runs; the second item has no
  // double mark and keeps 1,500.
  EXPECT_EQ(Label(first, "Border/MissionContent (1)/Slot/Sprite/Label"), "3,000") << "paid double";
  EXPECT_FALSE(first.find("GetReward")->active_self());
  eng::Object& second = Item(1);
  EXPECT_FALSE(second.find("DubbleReward")->active_self());
  EXPECT_EQ(Label(second, "Border/MissionContent (1)/Slot/Sprite/Label"), "1,500");
  // The counts are 12 of 20 and 4 of 5, both short of their need.
  EXPECT_FALSE(List().find("BtnGetAll/Dot")->active_self()) << "no step is complete";
  EXPECT_EQ(test_support::ClickBindings(List().find("Tab/Close")), "ChangeUIClick(enum ProcessButton::UI_STATE 10)");
}

TEST_F(AchievementList, ACompleteStepClaimsAMomentAfterItsPress) {
  // The row needs 5, so a count equal to the need is already complete.
  Player().Data_int[Int::achieve2count] = 5;
  PartOf<ProcessButtonAchievementPart>(ui()).updateAchieve();
  step(1);
  eng::Object& dates = Item(1);
  ASSERT_TRUE(dates.find("GetReward")->active_self());
  EXPECT_TRUE(dates.find("OnEffect")->active_self());
  EXPECT_TRUE(List().find("BtnGetAll/Dot")->active_self());
  // Drops requests made while the screen opened, so that the final list holds only what the two
  // presses send.
  peer().clear_requests();
  dates.find<eng::ui::Button>("GetReward")->click();
  step(1);
  // One step after the press nothing has been sent; the claim waits for more time to pass.
  EXPECT_TRUE(peer().requests().empty());
  // Time moves past the delay before BtnGetAll is pressed, so the single claim's request comes
  // ahead of the one for all.
  advance(0.3f);
  List().find<eng::ui::Button>("BtnGetAll")->click();
  step(2);
  std::vector<int> sent;
  for (const auto& r : peer().requests()) sent.push_back(r.kind);
  EXPECT_EQ(sent, (std::vector<int>{24, 62}));
}

}  // namespace
