/*
 * Checks the 30-day attendance board: which day can be claimed, the three mileage classes with
 * their bar, the detail box and the requests that claims send. Everything shown comes from the
 * player's data: the number of days claimed, the time of the last claim, one flag per mileage
 * class and one cycle number per class. Tests change these values and call UpdateDailyReward,
 * which builds the board or draws the open one again. The clock is held at kNow, so "today" and
 * "yesterday" are fixed while a test runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "held_clock_stage.h"
#include "support/harness/countdown_scene.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using Day = GDM::dailyRewardThirtyTemplate_;
using Sys = GDM::systemdataTemplate_;
using UI = ProcessButtonCorePart::UI_STATE;
using test_support::SceneRow;

// The board over the real stage: 30 days of gold, day 7 special, the bar filled in 30 days.
class DailyReward : public HeldClockStage {
 protected:
  void SetUp() override {
    HeldClockStage::SetUp();
    std::vector<std::pair<int, std::string>> days;
    for (int d = 1; d <= 30; ++d) {
      // Day 7 alone has the effect switched on, so the special mark can be tied to one known day.
      days.emplace_back(d, SceneRow(Day::Max, {{Day::index, std::to_string(d)},
                                               {Day::rewardType1, "1"},
                                               {Day::rewardValue1, std::to_string(100 * d)},
                                               {Day::effectOnOff, d == 7 ? "1" : "0"}}));
    }
    ASSERT_TRUE(tables.Fill(GDM::DailyRewardThirtyTemplate, days));
    ASSERT_TRUE(tables.Fill(GDM::systemdataTemplate,
                            {{static_cast<int>(GDM::systemdataid::dailyrewardpointmax), SceneRow(Sys::max, {{Sys::value2, "30"}})}}));
    // One cycle number for each mileage class, split by '#'. Together with the claimed flags below
    // it picks the reward pictures.
    Player().Data_string[Str::dailyRewardSpecial] = "2#0#1";
    Player().Data_string[Str::binary_dailyreward] = "100";
    // One day of 86,400 seconds before the held clock, so the next claim is already due. With 12
    // days claimed, that is day 13.
    Player().Data_string[Str::lastdailyrewardtime] = devicetime::DateText(kNow - 86'400);
    Player().Data_int[Int::dailyrewardpoint] = 12;
  }
  void TearDown() override {
    GDM::DailyRewardThirtyTemplate.Reset();
    GDM::systemdataTemplate.Reset();
    GameStageFixture::TearDown();
  }
  playerinfo& Player() { return ::Player(game()); }
  eng::Object* Board() { return PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::dailyReward)].get(); }
  // Days count from 1 and grid children from 0. The board must be open, since neither lookup is
  // checked.
  eng::Object& Item(int day) { return *Board()->find("SelectScrollView/Grid")->child(static_cast<size_t>(day - 1)); }
  bool Shown(eng::Object& root, const std::string& path) { return root.find(path)->active_self(); }
  std::string Sprite(const std::string& path) { return Board()->find<eng::ui::Sprite>(path)->sprite_name(); }
  // "Today" days and the clicks of their goods icons.
  std::vector<std::string> Claimable() {
    // Pairs each day marked "Today" with what its icon does, so one comparison covers the marked
    // day, its click and the absence of a second marked day.
    std::vector<std::string> out;
    for (int d = 1; d <= 30; ++d) {
      if (Shown(Item(d), "Today")) out.push_back(std::to_string(d) + " " + test_support::ClickBindings(Item(d).find("ItemGoods")));
    }
    return out;
  }

  test_support::SceneTables tables;
};

TEST_F(DailyReward, TheNextDayClaimsOnceADay) {
  PartOf<GameManagerLobbyPart>(game()).UpdateDailyReward(0, "0");
  ASSERT_NE(Board(), nullptr);
  EXPECT_EQ(Board()->find("SelectScrollView/Grid")->child_count(), 30u);
  EXPECT_EQ(Claimable(), std::vector<std::string>{"13 senddailyreward(int32 13)"});
  EXPECT_TRUE(Shown(Item(12), "Stamp"));
  EXPECT_FALSE(Shown(Item(13), "Stamp"));
  EXPECT_TRUE(Shown(Item(7), "SpecialDay"));
  // A day that can't be claimed now opens the details of its goods. Only the claimable day sends a
  // claim.
  EXPECT_EQ(test_support::ClickBindings(Item(3).find("ItemGoods")), "opengoodsdetailpopup(text \"1\")");

  struct Case {
    const char* name;
    std::string last;
    int64_t points;
    std::vector<std::string> claimable;
  } const cases[] = {
      {"already claimed today", devicetime::DateText(kNow), 12, {}},
      {"every day claimed", devicetime::DateText(kNow - 86'400), 30, {}},
      {"a fresh board", "", 0, {"1 senddailyreward(int32 1)"}},
  };
  // The cases redraw the same board. The count of 30 after each one shows that old day items go
  // away before new ones are added; otherwise it would be 60.
  for (const Case& c : cases) {
    Player().Data_string[Str::lastdailyrewardtime] = c.last;
    Player().Data_int[Int::dailyrewardpoint] = c.points;
    PartOf<GameManagerLobbyPart>(game()).UpdateDailyReward(0, "0");
    step(1);
    EXPECT_EQ(Claimable(), c.claimable) << c.name;
    EXPECT_EQ(Board()->find("SelectScrollView/Grid")->child_count(), 30u) << c.name << ": the grid starts empty";
  }
}

TEST_F(DailyReward, MileageClassesAndTheBar) {
  struct Case {
    const char* name;
    int64_t points;
    std::string claimed;
    // Per class: cover, dot, reward picture, label picture.
    std::vector<std::string> classes;
    float gage;
  } const cases[] = {
      {"class 1 claimed, 12 days",
       12,
       "100",
       {"cover IconAttendanceReward2Week1 ImgTextAttendanceReward4", "- IconAttendanceReward1Week2 ImgTextAttendanceReward2",
        "- IconAttendanceReward2Week3 ImgTextAttendanceReward6"},
       120},
      {"20 days light class 2",
       20,
       "100",
       {"cover IconAttendanceReward2Week1 ImgTextAttendanceReward4",
        "- dot IconAttendanceReward1Week2 ImgTextAttendanceReward2", "- IconAttendanceReward2Week3 ImgTextAttendanceReward6"},
       200},
      {"flags for one class draw one class", 7, "0", {"- IconAttendanceReward3Week1 ImgTextAttendanceReward7", "", ""}, 70},
  };
  for (const Case& c : cases) {
    Player().Data_int[Int::dailyrewardpoint] = c.points;
    Player().Data_string[Str::binary_dailyreward] = c.claimed;
    // Clearing the handle makes UpdateDailyReward build a new board, so pictures from the case
    // before can't pass for those of this one.
    PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<size_t>(ProcessButtonCorePart::eMenuTap::dailyReward)] = nullptr;
    PartOf<GameManagerLobbyPart>(game()).UpdateDailyReward(0, "0");
    ASSERT_NE(Board(), nullptr) << c.name;
    for (int k = 1; k <= 3; ++k) {
      // The object names carry the days 7, 14 and 21 for classes 1, 2 and 3.
      const std::string n = std::to_string(7 * k);
      const std::string base = "Mileage/Back/MileageRewardList/Firtst" + n + "DaysReward/";
      std::string drawn;
      // An empty picture name marks a class that was never drawn. That happens to classes 2 and 3
      // when the flag text is only one character long.
      if (!Sprite(base + "FirstRewardIcon").empty()) {
        drawn = std::string(Shown(*Board(), base + n + "Days/Cover") ? "cover" : "-") +
                (Shown(*Board(), "Mileage/Class_" + std::to_string(k) + "/Dot") ? " dot " : " ") +
                Sprite(base + "FirstRewardIcon") + " " + Sprite(base + "ImgLabel");
      }
      // The picture number is the class's cycle while its reward is claimed and one more while it
      // is open. Class 1 with cycle 2 shows Reward2 when claimed and Reward3 when not. The label
      // number is (picture - 1) x 3 + class: (3 - 1) x 3 + 1 = 7 for class 1, and (2 - 1) x 3 + 3
      // = 6 for class 3.
      EXPECT_EQ(drawn, c.classes[static_cast<size_t>(k - 1)]) << c.name << " class " << k;
    }
    // Ten units a day: 12 days give 120 and 20 give 200, so the full 30 days would give 300.
    EXPECT_FLOAT_EQ(Board()->find<eng::ui::Widget>("Mileage/RewardGageBar/Gage")->width(), c.gage) << c.name;
    Board()->destroy();
  }
}

TEST_F(DailyReward, CyclesThatAreNotThreeNumbersLeaveForTheWorldMap) {
  // Too few numbers, too many and none at all. Each has to be turned away before a board is made.
  for (const char* special : {"2#0", "2#0#1#4", ""}) {
    Player().Data_string[Str::dailyRewardSpecial] = special;
    PartOf<GameManagerLobbyPart>(game()).UpdateDailyReward(0, "0");
    step(2);
    EXPECT_EQ(PartOf<ProcessButtonCorePart>(ui()).curUIState, UI::WorldMap) << special;
    EXPECT_EQ(Board(), nullptr) << special << ": no board is built";
  }
}

TEST_F(DailyReward, TheMileageDetailShowsAndHidesInPlace) {
  PartOf<GameManagerLobbyPart>(game()).UpdateDailyReward(0, "0");
  eng::Object* board = Board();
  ASSERT_NE(board, nullptr);
  // The handle tells whether the board itself lives on, so a board closed and built again would
  // not pass as "in place".
  const eng::Handle<eng::Object> kept = board->handle();
  const std::string detail = "Mileage/Back/MileageRewardList/PopUpDetail/PopUpDetail";
  board->find<eng::ui::Button>("Mileage/Back/MileageRewardList")->click();
  // The detail box is looked at only after 0.3 s, because a click here doesn't act in the same
  // frame.
  advance(0.3f);
  ASSERT_TRUE(kept.alive()) << "the board stays";
  EXPECT_TRUE(Shown(*board, detail));
  board->find<eng::ui::Button>(detail + "/Close")->click();
  step(2);
  ASSERT_TRUE(kept.alive());
  EXPECT_FALSE(Shown(*board, detail));
}

TEST_F(DailyReward, ClaimsGoOutAsTheirRequests) {
  PartOf<GameManagerLobbyPart>(game()).UpdateDailyReward(0, "0");
  step(2);
  // Drops the requests sent while the board opened, leaving only the two claims to compare.
  peer().clear_requests();
  Item(13).find<eng::ui::Button>("ItemGoods")->click();
  step(1);
  EXPECT_TRUE(peer().requests().empty()) << "the day claim waits for its click sound";
  // This wait lets the day claim go out before the class is pressed, which fixes the order checked
  // below: 9 for the day, then 39 for the mileage class.
  advance(0.3f);
  Board()->find<eng::ui::Button>("Mileage/Class_2")->click();
  step(2);
  std::vector<int> sent;
  for (const auto& r : peer().requests()) sent.push_back(r.kind);
  EXPECT_EQ(sent, (std::vector<int>{9, 39}));
}

}  // namespace
