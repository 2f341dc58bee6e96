/*
 * Checks the daily mission window: when its five reward boxes open or turn grey, how the gauge
 * climbs, what the reward popup lists and what the buttons send. The first fixture builds a bare
 * list with a gauge and boxes and hands it to the game's part, so box state follows only from the
 * threshold table, the player's points and the claimed flags. Tests set those three and then
 * refresh the boxes directly or let frames run the gauge. The second fixture takes the window the
 * lobby menu builds itself and checks its bindings and its mission rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/lobby/process_button_daily_mission_boxes_part.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/countdown_scene.h"
#include "support/harness/observers.h"
#include "support/ui_recorder.h"

namespace {

using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Reward = GameDataManager::dailymissionreward_;

// The daily mission window's boxes and gauge over the real stage, thresholds 20 to 100.
class DailyMissionBoxes : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    step(2);
    // The last threshold, 100, is also the scale of the gauge, so with this table one point is one
    // hundredth of the bar.
    SetThresholds({"20", "40", "60", "80", "100"});
    // The part works with two objects, the icon and the list, so both handles are pointed at
    // stand-alone objects made for the test.
    PartOf<ProcessButtonDailyMissionPart>(ui()).Menu_DailyMission = &world().create("DailyMission");
    eng::Object& list = world().create("DailyMissionList");
    test_support::MakeWidget<eng::ui::ProgressBar>(list, "GageBorder/Gage");
    test_support::AddDailyMissionBoxes(list);
    PartOf<ProcessButtonDailyMissionPart>(ui()).Menu_DailyMissionList = &list;
  }
  void TearDown() override {
    // The reward table is static, so it has to be emptied or its thresholds would reach the next
    // test.
    GameDataManager::dailymissionreward.Reset();
    GameStageFixture::TearDown();
  }
  // Writes one row per box, numbered from 1, and replaces any earlier table. The first row of the
  // usual set reads "&1,20" followed by twenty commas, one for each empty reward cell. The text is
  // built in a member, so it outlives this call.
  void SetThresholds(const std::vector<std::string>& needs) {
    m_text = "";
    for (size_t i = 0; i < needs.size(); ++i) {
      // id, getpoint and twenty empty reward cells.
      m_text += "&" + std::to_string(i + 1) + "," + needs[i] + std::string(20, ',');
    }
    GameDataManager::dailymissionreward.Blank(m_text);
    ASSERT_TRUE(GameDataManager::SetData(m_text, GameDataManager::dailymissionreward));
  }
  eng::Object& List() { return *PartOf<ProcessButtonDailyMissionPart>(ui()).Menu_DailyMissionList.get(); }
  // Only the "On" child tells whether a box can be claimed. The grey of a claimed box is a colour
  // on the box's own sprite and is checked apart from it.
  bool Ready(int box) { return List().find("boxGrid/Box" + std::to_string(box) + "/On")->active_self(); }
  void RefreshAll() {
    for (int box = 1; box <= 5; ++box) PartOf<ProcessButtonDailyMissionBoxesPart>(ui()).dailymissionboxOnOff(box, "Box" + std::to_string(box));
  }
  std::string m_text;
};

TEST_F(DailyMissionBoxes, ReadyAndClaimedBoxes) {
  struct Case {
    const char* name;
    int64_t points;
    const char* flags;
    std::vector<bool> ready;
    std::vector<bool> grey;
  } const cases[] = {
      {"57 points open the first two", 57, "00000", {true, true, false, false, false}, {false, false, false, false, false}},
      {"a claimed box is grey and not ready", 57, "10000", {false, true, false, false, false},
       {true, false, false, false, false}},
      {"short flags read the rest as not taken", 100, "1", {false, true, true, true, true},
       {true, false, false, false, false}},
      {"no flags at all", 20, "", {true, false, false, false, false}, {false, false, false, false, false}},
      {"exactly at a threshold", 40, "00000", {true, true, false, false, false}, {false, false, false, false, false}},
  };
  // All cases run on the same boxes, so a refresh must also undo what the case before left: box 1
  // is grey after the third case and has to get its full colour back in the fourth.
  for (const Case& c : cases) {
    Player(game()).Data_int[Int::dailymissionpoint] = c.points;
    Player(game()).Data_string[Str::binary_dailymissionbox] = c.flags;
    RefreshAll();
    for (int box = 1; box <= 5; ++box) {
      const size_t i = static_cast<size_t>(box - 1);
      // A box is ready when the points reach its threshold and its flag isn't '1'. With 57 points
      // that covers 20 and 40 but not 60, and 40 points do open the box at 40.
      EXPECT_EQ(Ready(box), c.ready[i]) << c.name << " box " << box;
      const auto* sprite = List().find<eng::ui::Sprite>("boxGrid/Box" + std::to_string(box));
      // Grey is read from the red channel: below 1 means darkened.
      EXPECT_EQ(sprite->color().r < 1.0f, c.grey[i]) << c.name << " box " << box;
    }
  }
}

TEST_F(DailyMissionBoxes, TheLabelShowsTheThreshold) {
  RefreshAll();
  // rfind with position 0 matches only at the start, so the label must begin with 60 and may go on
  // after it.
  EXPECT_EQ(test_support::LabelAt(List(), "BoxContainer/Box3/Label").rfind("60", 0), 0u);
}

TEST_F(DailyMissionBoxes, ABoxWithoutAThresholdNeverOpens) {
  // Box 2 has an empty threshold. Read as 0 it would open at any score, so 100 points are the
  // hardest test for it, while box 3 shows that the boxes after it still work.
  SetThresholds({"20", "", "60", "80", "100"});
  Player(game()).Data_int[Int::dailymissionpoint] = 100;
  RefreshAll();
  EXPECT_FALSE(Ready(2));
  EXPECT_TRUE(Ready(3));
}

TEST_F(DailyMissionBoxes, TheGaugeClimbsFrom10To57InOneStepAFrameOf20Ms) {
  Player(game()).Data_int[Int::dailymissionpoint] = 57;
  PartOf<ProcessButtonDailyMissionBoxesPart>(ui()).lastdailymissionpoint = 10;
  // One microsecond over 20 ms, so every frame is long enough for a step and none is lost to
  // rounding.
  set_frame_length(20'001);
  const auto& bar = *List().find<eng::ui::ProgressBar>("GageBorder/Gage");
  int steps = 0;
  float barAtRefresh = -1;
  // The limit of 100 frames, about twice the 47 needed, ends the loop if the gauge never arrives.
  for (int frame = 0; frame < 100 && PartOf<ProcessButtonDailyMissionBoxesPart>(ui()).lastdailymissionpoint < 57; ++frame) {
    const int32_t before = PartOf<ProcessButtonDailyMissionBoxesPart>(ui()).lastdailymissionpoint;
    step(1);
    // Counts the frames in which the shown points changed. From 10 to 57 there are 47 points, so
    // 47 changes mean one point each.
    if (PartOf<ProcessButtonDailyMissionBoxesPart>(ui()).lastdailymissionpoint != before) ++steps;
    // A refresh writes the box labels, empty until then.
    if (barAtRefresh < 0 && !test_support::LabelAt(List(), "BoxContainer/Box1/Label").empty()) {
      barAtRefresh = bar.value();
    }
  }
  EXPECT_EQ(steps, 47);
  // The labels are filled while the bar still stands at 56 / 100, one point before the end. The
  // two further frames bring it to 0.57.
  EXPECT_FLOAT_EQ(barAtRefresh, 0.56f) << "the boxes refresh when the gauge shows 56";
  step(2);
  EXPECT_FLOAT_EQ(bar.value(), 0.57f);
}

TEST_F(DailyMissionBoxes, AResetEmptiesTheGaugeAtOnceAndAZeroScaleNeverDivides) {
  // The shown points stand above the real ones, as after a daily reset. The gauge must drop from
  // 30 to 0 within three frames and not count down point by point.
  PartOf<ProcessButtonDailyMissionBoxesPart>(ui()).lastdailymissionpoint = 30;
  Player(game()).Data_int[Int::dailymissionpoint] = 0;
  step(3);
  EXPECT_EQ(PartOf<ProcessButtonDailyMissionBoxesPart>(ui()).lastdailymissionpoint, 0);
  // A last threshold of 0 would make the bar's value 5 / 0, so the bar has to stay at 0.
  SetThresholds({"20", "40", "60", "80", "0"});
  Player(game()).Data_int[Int::dailymissionpoint] = 5;
  step(3);
  EXPECT_FLOAT_EQ(List().find<eng::ui::ProgressBar>("GageBorder/Gage")->value(), 0.0f);
}

TEST_F(DailyMissionBoxes, TheRewardPopupListsThePairsItHas) {
  // Box 2 gives goods 1 x 500, an empty pair, and goods 3 x 2 in its third pair.
  m_text = "&1,20" + std::string(20, ',') + "&2,40,1,500,,,3,2" + std::string(14, ',');
  // Box 2's row fills six reward cells and adds fourteen empty ones, which keeps the same twenty
  // cells as box 1's row.
  GameDataManager::dailymissionreward.Blank(m_text);
  ASSERT_TRUE(GameDataManager::SetData(m_text, GameDataManager::dailymissionreward));
  PartOf<ProcessButtonDailyMissionBoxesPart>(ui()).openDailymissionboxreward(1);
  // A handle, not a pointer, because it can still be asked after the object is gone. Opening box 2
  // must close this first popup.
  const eng::Handle<eng::Object> first = PartOf<ProcessButtonScreensPart>(ui()).dailymissionboxreawwrdobj;
  PartOf<ProcessButtonDailyMissionBoxesPart>(ui()).openDailymissionboxreward(2);
  step(1);
  EXPECT_FALSE(first.alive()) << "one popup at a time";
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).dailymissionboxreawwrdobj.get();
  ASSERT_NE(popup, nullptr);
  // The title begins with the threshold of the box, 40 for box 2, which also shows that the popup
  // belongs to the second call.
  EXPECT_EQ(test_support::LabelAt(*popup, "Container/title").rfind("40", 0), 0u);
  const eng::Object* grid = popup->find("Container/Grid");
  ASSERT_EQ(grid->child_count(), 2u) << "one slot a filled pair";
  std::vector<std::string> amounts;
  for (size_t i = 0; i < grid->child_count(); ++i) amounts.push_back(test_support::LabelAt(*grid->child(i), "desc"));
  // The empty second pair is skipped without ending the list, so the third pair moves up into slot
  // 2.
  EXPECT_EQ(amounts, (std::vector<std::string>{"500", "2"}));
  EXPECT_NE(test_support::ClickBindings(grid->child(1)).find("opengoodsdetailpopup"), std::string::npos);
  popup->find<eng::ui::Button>("backbutton")->click();
  step(1);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).dailymissionboxreawwrdobj.alive());
}

}  // namespace

namespace {

// The window the lobby menu builds, over the real stage.
class DailyMissionWindow : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // The requests of the stage's start are let through first, so that the menu has built its
    // window and they don't mix with the test's own.
    SettleRequests();
  }
};

TEST_F(DailyMissionWindow, TheMenuBuildBindsTheBoxesAndTheClaimAll) {
  eng::Object* list = PartOf<ProcessButtonDailyMissionPart>(ui()).Menu_DailyMissionList.get();
  ASSERT_NE(list, nullptr) << "the lobby menu made the window";
  EXPECT_FALSE(list->active_self()) << "hidden on every build";
  for (int box = 1; box <= 5; ++box) {
    // Each box sends its own number as text, so a binding shared by all five would show here.
    EXPECT_EQ(test_support::ClickBindings(list->find("boxGrid/Box" + std::to_string(box))),
              "sendtotalpacket(enum Totalpacket_type 20, text \"" + std::to_string(box) + "\", text \"\", bool false)");
  }
  // Hidden behind its icon, the window is not built again; shown, today's mission is listed
  // once over the three passes.
  eng::Object* rows = list->find("Scroll/Grid");
  while (rows->child_count() > 0) rows->child(rows->child_count() - 1)->destroy();
  // The icon's active state decides whether the update builds any rows. The grid was emptied
  // before, so a count of 0 proves that nothing was added.
  PartOf<ProcessButtonDailyMissionPart>(ui()).Menu_DailyMission.get()->set_active(false);
  PartOf<ProcessButtonDailyMissionPart>(ui()).updatedailymission();
  EXPECT_EQ(rows->child_count(), 0u);
  PartOf<ProcessButtonDailyMissionPart>(ui()).Menu_DailyMission.get()->set_active(true);
  PartOf<ProcessButtonDailyMissionPart>(ui()).updatedailymission();
  EXPECT_EQ(rows->child_count(), 1u) << "today's one mission";
  // Drops what was sent so far, so that the claim-all request must be the only one found below.
  peer().clear_requests();
  list->set_active(true);
  list->find<eng::ui::Button>("GetAll/Sprite")->click();
  step(2);
  ASSERT_EQ(peer().requests().size(), 1u);
  EXPECT_EQ(peer().requests()[0].kind, 62);
}

}  // namespace
