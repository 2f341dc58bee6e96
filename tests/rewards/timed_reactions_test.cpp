#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/sound/sound_type.h"
#include "game/lobby/daily_mission_icons.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "rewards/rewards_fixture.h"
#include "support/harness/countdown_scene.h"
#include "support/ui_recorder.h"

namespace {

using R = ReplyBodyResult;
using Lines = std::vector<std::string>;
using Tap = ProcessButtonCorePart::eMenuTap;
using GDM = GameDataManager;
using test_support::GridRows;

class TimedReactions : public RewardsFixture {
 protected:
  // As a built lobby does: the PvP count-down has time left, so it does not ask for the
  // PvP entry again (whose reply switches screens) while a timeline runs.
  void SetUp() override {
    RewardsFixture::SetUp();
    PvpStateOf(ui()).pvptime = 3600;
  }
  // Runs the clock for `seconds` in small steps and writes each fly-in as it appears on a
  // target: "0.6 Box3 icon_ticket + 2" (the time to a tenth of a second).
  Lines Timeline(const std::vector<std::pair<std::string, eng::Object*>>& targets, float seconds) {
    Lines out;
    // By handle: a finished fly-in's memory may hold the next one, which a pointer would
    // take for the one already seen.
    std::vector<eng::Handle<eng::Object>> seen;
    auto look = [&](float t) {
      for (const auto& [name, target] : targets) {
        for (std::size_t i = 0; i < target->child_count(); ++i) {
          eng::Object* tag = target->child(i);
          if (tag->name() != "reaction_reward") continue;
          if (std::any_of(seen.begin(), seen.end(), [tag](const auto& h) { return h.get() == tag; })) continue;
          seen.push_back(tag->handle());
          char at[16];
          std::snprintf(at, sizeof at, "%.1f", static_cast<double>(t));
          out.push_back(std::string(at) + " " + name + " " + Describe(*tag));
        }
      }
    };
    look(0);
    constexpr float kStep = 0.01f;
    for (float t = kStep; t <= seconds + kStep / 2; t += kStep) {
      advance(kStep);
      look(t);
    }
    return out;
  }
  static std::string Describe(const eng::Object& tag) {
    const auto* label = tag.find<eng::ui::Label>("Label");
    const auto* sprite = tag.find<eng::ui::Sprite>("Sprite");
    std::string line = sprite != nullptr && !sprite->sprite_name().empty() ? sprite->sprite_name() + " " : "";
    return line + (label != nullptr ? label->text() : "");
  }
};

// A box's rewards fly in 0.6 seconds apart by their column pair, empty pairs leaving their
// gap; a package day's the same from its own table.
TEST_F(TimedReactions, BoxAndPackageRewardsFollowTheirColumns) {
  using B = GDM::dailymissionreward_;
  m_rows.Fill(GDM::dailymissionreward,
              {GridRows::Row("1", B::max, {}), GridRows::Row("2", B::max, {}),
               GridRows::Row("3", B::max, {{B::rewardtype1, "1"}, {B::rewardvalue1, "10"}, {B::rewardtype2, "3"},
                                           {B::rewardvalue2, "2"}, {B::rewardtype3, "5"}, {B::rewardtype4, "5"},
                                           {B::rewardvalue4, "7"}})});
  using P = GDM::DailyMissionPackage_;
  m_rows.Fill(GDM::DailyMissionPackage,
              {GridRows::Row("1", P::max, {}),
               GridRows::Row("2", P::max, {{P::rewardtype2, "3"}, {P::rewardval2, "4"}, {P::rewardtype5, "1"},
                                           {P::rewardval5, "9"}})});
  // The start's lobby menu build would hide the list, and its mission icon would run the
  // list's gauge.
  SettleRequests();
  DailyMissionIconsOf(ui()).Menu_DailyMission = nullptr;
  eng::Object& list = Screen("DailyMissions", {"boxGrid/Box3", "PayReward/PayReward2"});
  DailyMissionIconsOf(ui()).Menu_DailyMissionList = list.handle();
  ASSERT_EQ(Apply("119,6,3$119,50,1"), R::completed);
  EXPECT_EQ(Timeline({{"Box3", &At(list, "boxGrid/Box3")}, {"Pay2", &At(list, "PayReward/PayReward2")}}, 2.6f),
            (Lines{"0.0 Box3 icon_gold + 10", "0.6 Box3 icon_ticket + 2", "0.6 Pay2 icon_ticket + 4",
                   "1.8 Box3 icon_dia + 7", "2.4 Pay2 icon_gold + 9"}));
}

// One delayed fly-in, 0.3 seconds a place in the order.
TEST_F(TimedReactions, SingleFlyInsWaitForTheirPlace) {
  eng::Object& reward = Screen("RankingReward", {"Button"});
  PartOf<ProcessButtonScreensPart>(ui()).rankingeventrewardobj = reward.handle();
  // The tab's own once-a-second labels are there too.
  eng::Object& pvp = Screen("Pvp", {"MyInfo/GetReward", "MyInfo/Time", "BtnReady/base/Fillter/Number/label"});
  At(pvp, "MyInfo/Time").add<eng::ui::Label>();
  At(pvp, "BtnReady/base/Fillter/Number/label").add<eng::ui::Label>();
  PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<std::size_t>(Tap::pvp)] = pvp.handle();
  // As a built lobby does, so its count-down does not ask for the lobby again.
  PvpStateOf(ui()).pvptime = 3600;
  ASSERT_EQ(Apply("119,13,0#1#5#0$119,13,0#3#6#5$119,14,2#5#1"), R::completed);
  EXPECT_EQ(Timeline({{"Button", &At(reward, "Button")}, {"GetReward", &At(pvp, "MyInfo/GetReward")}}, 2.0f),
            (Lines{"0.0 Button icon_gold + 5", "0.6 GetReward icon_dia + 1", "1.5 Button icon_ticket + 6"}));
}

// A schedule row received: its button off and green, its text set; a reward list flies in
// 0.4 seconds apart, and a state of 2 redraws the schedule after the last one.
TEST_F(TimedReactions, ScheduleRowReceived) {
  Text("SVR_TEXT_0178", "Received");
  struct Row {
    const char* data;
    Lines flyIns;
    bool redrawn;
  };
  const Row rows[] = {
      {"2#2#-1#1_5&3_2&5_1", {"0.0 Btn icon_gold + 5", "0.4 Btn icon_ticket + 2", "0.8 Btn icon_dia + 1"}, true},
      {"2#1#-1#1_5&3_2&5_1", {"0.0 Btn icon_gold + 5", "0.4 Btn icon_ticket + 2", "0.8 Btn icon_dia + 1"}, false},
      {"2#3#300", {"0.0 Btn icon_ticket + 300"}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.data);
    // The row is found by the key its request carried ("2"), wherever the list put it.
    eng::Object& schedule = Screen("Schedule", {"DailyScheduleScrollView/Grid/2/BtnReward",
                                                "DailyScheduleScrollView/Grid/3/BtnReward"});
    eng::Object& rowObject = At(schedule, "DailyScheduleScrollView/Grid/2");
    rowObject.create_child("BtnStat").add<eng::ui::Label>();
    eng::Object& button = At(rowObject, "BtnReward");
    button.add<eng::ui::Button>();
    button.add<eng::ui::Sprite>();
    PartOf<ProcessButtonScreensPart>(ui()).DailyScheduleObj = schedule.handle();
    ASSERT_EQ(Apply(std::string("119,37,") + row.data), R::completed);
    EXPECT_FALSE(button.get<eng::ui::Button>()->enabled());
    EXPECT_EQ(button.get<eng::ui::Sprite>()->color(), (eng::ui::Color{0, 1, 0, 1}));
    EXPECT_EQ(rowObject.find<eng::ui::Label>("BtnStat")->text(), "Received");
    EXPECT_EQ(Timeline({{"Btn", &button}}, 1.7f), row.flyIns);
    // The redraw empties the list first: the rows given here are gone.
    const eng::Handle<eng::Object> rowHandle = rowObject.handle();
    EXPECT_TRUE(rowHandle.alive());
    advance(0.15f);
    EXPECT_EQ(!rowHandle.alive(), row.redrawn);
    schedule.destroy();
  }
  EXPECT_EQ(Apply("119,37,1#2#-1#1-5"), R::failed);
}

// The guide mission popup: every reward icon shows the same gain at once.
TEST_F(TimedReactions, GuideMissionIconsAllShowTheGain) {
  eng::Object& popup = Screen("Guide", {"Window/reward", "Window/Grid/a/Item", "Window/Grid/b/Item", "Window/Grid/c/Item"});
  At(popup, "Window/reward").add<eng::ui::Button>();
  PartOf<ProcessButtonScreensPart>(ui()).MainMissionObj = popup.handle();
  ASSERT_EQ(Apply("119,45,0#3#4"), R::completed);
  EXPECT_FALSE(At(popup, "Window/reward").get<eng::ui::Button>()->enabled());
  for (const char* icon : {"Window/Grid/a/Item", "Window/Grid/b/Item", "Window/Grid/c/Item"}) {
    EXPECT_EQ(FlyIns(At(popup, icon)), Lines{"icon_ticket + 4"}) << icon;
  }
}

// A growth package row shows its filled reward slots, their fly-ins 0.6 seconds apart.
TEST_F(TimedReactions, GrowthPackageRewardsUpToTheFirstEmptyOne) {
  using G = GDM::GrowthPowerPackage_;
  m_rows.Fill(GDM::GrowthPowerPackage,
              {GridRows::Row("1", G::max, {{G::rewardtype1, "1"}, {G::rewardval1, "3"}, {G::rewardtype2, "3"},
                                           {G::rewardval2, "4"}, {G::rewardtype4, "5"}, {G::rewardval4, "1"}})});
  std::vector<std::string> paths{"GrownPackageScrollView/Grid/head"};
  for (const char* slot : {"itemslot_items1", "itemslot_items2", "itemslot_items3", "itemslot_items4"}) {
    paths.push_back(std::string("GrownPackageScrollView/Grid/row/") + slot + "/GoodsIcon");
  }
  eng::Object& screen = Screen("Growth", paths);
  eng::Object& row = At(screen, "GrownPackageScrollView/Grid/row");
  for (const char* slot : {"itemslot_items1", "itemslot_items2", "itemslot_items3", "itemslot_items4"}) {
    At(row, slot).set_active(false);
  }
  PartOf<ProcessButtonScreensPart>(ui()).GrowthPowerPackageObj = screen.handle();
  ASSERT_EQ(Apply("119,49,0#1"), R::completed);
  EXPECT_EQ(Timeline({{"1", &At(row, "itemslot_items1/GoodsIcon")}, {"2", &At(row, "itemslot_items2/GoodsIcon")},
                      {"4", &At(row, "itemslot_items4/GoodsIcon")}},
                     2.0f),
            (Lines{"0.0 1 icon_gold + 3", "0.6 2 icon_ticket + 4"}));
  EXPECT_TRUE(At(row, "itemslot_items2").active_self());
  EXPECT_FALSE(At(row, "itemslot_items3").active_self());
  EXPECT_FALSE(At(row, "itemslot_items4").active_self());
}

// The achievement row's fly-in; the sound plays also when the row is not in the list.
TEST_F(TimedReactions, AchievementRowAndItsSound) {
  eng::Object& tab = Screen("Achieve", {"Scroll/Grid/a/Border/MissionContent (1)/Slot"});
  PartOf<ProcessButtonCorePart>(ui()).menuTapObj[static_cast<std::size_t>(Tap::achieve)] = tab.handle();
  RecordSounds();
  ASSERT_EQ(Apply("119,0,1#1#8$119,0,4#1#8"), R::completed);
  EXPECT_EQ(FlyIns(At(tab, "Scroll/Grid/a/Border/MissionContent (1)/Slot")), Lines{"icon_gold + 8"});
  const int32_t reward = static_cast<int32_t>(SoundType::SE_AchiveReward);
  EXPECT_EQ(Sounds(), (std::vector<int32_t>{reward, reward}));
}

// A guild mission's four reward texts fly in 0.6 seconds apart, and the list rebuild is
// asked for once they have shown.
TEST_F(TimedReactions, GuildMissionTextsThenTheRebuild) {
  Text("DESC_1", "Gold");
  Text("DESC_2", "Dia");
  Text("DESC_4", "Key");
  using G = GDM::guildmission_;
  m_rows.Fill(GDM::guildmission, {GridRows::Row("1", G::max, {}),
                                  GridRows::Row("2", G::max, {{G::rewarddesc1, "DESC_1"}, {G::rewarddesc2, "DESC_2"},
                                                              {G::rewarddesc4, "DESC_4"}})});
  eng::Object& missions = Screen("GuildMissions", {"Scroll/Grid/a/Back", "Scroll/Grid/b/Back"});
  PartOf<ProcessButtonScreensPart>(ui()).guildmissionobj = missions.handle();
  // The rebuild 2.4 seconds later is the donation window's (tests/guild).
  ASSERT_EQ(Apply("119,5,2"), R::completed);
  EXPECT_EQ(Timeline({{"a", &At(missions, "Scroll/Grid/a/Back")}, {"b", &At(missions, "Scroll/Grid/b/Back")}}, 2.0f),
            (Lines{"0.0 b Gold", "0.6 b Dia", "1.2 b ", "1.8 b Key"}));
  EXPECT_EQ(Apply("119,5,3"), R::failed);
}

// A daily mission is marked received only on the row whose name and target count match.
TEST_F(TimedReactions, DailyMissionReceivedMatchesNameAndTarget) {
  Text("PB_TEXT_FINISHED1", "Done");
  std::vector<std::string> paths;
  for (const char* row : {"a", "b"}) {
    for (const char* part : {"MissionName", "Condition", "Button/Label", "OnEffect", "tutorialeffect"}) {
      paths.push_back(std::string("Scroll/Grid/") + row + "/" + part);
    }
  }
  eng::Object& list = Screen("DailyMissions", paths);
  for (const auto& [row, condition] : {std::pair{"a", "3/5"}, std::pair{"b", "3/7"}}) {
    eng::Object& r = At(list, std::string("Scroll/Grid/") + row);
    At(r, "MissionName").add<eng::ui::Label>().set_text("Win");
    At(r, "Condition").add<eng::ui::Label>().set_text(condition);
    At(r, "Button/Label").add<eng::ui::Label>().set_text("Get");
    At(r, "Button").add<eng::ui::Button>();
    At(r, "Button").add<eng::ui::Sprite>();
  }
  test_support::AddDailyMissionBoxes(list);
  for (int box = 1; box <= 5; ++box) At(list, "boxGrid/Box" + std::to_string(box)).add<eng::ui::Button>();
  DailyMissionIconsOf(ui()).Menu_DailyMissionList = list.handle();
  DailyMissionIconsOf(ui()).Menu_DailyMission = &world().create("DailyMissionIcon");
  ASSERT_EQ(Apply("119,44,Win#1#5#7"), R::completed);
  eng::Object& hit = At(list, "Scroll/Grid/b");
  eng::Object& other = At(list, "Scroll/Grid/a");
  EXPECT_EQ(FlyIns(At(hit, "Button")), Lines{"icon_gold + 5"});
  EXPECT_EQ(At(hit, "Button/Label").get<eng::ui::Label>()->text(), "Done");
  const eng::ui::Color received{35.0f / 255.0f, 230.0f / 255.0f, 0.0f, 1.0f};
  EXPECT_EQ(At(hit, "Button").get<eng::ui::Sprite>()->color(), received);
  EXPECT_EQ(At(hit, "Button").get<eng::ui::Button>()->colors().normal, received);
  EXPECT_FALSE(At(hit, "OnEffect").active_self());
  EXPECT_FALSE(At(hit, "tutorialeffect").active_self());
  EXPECT_EQ(FlyIns(At(other, "Button")), Lines{});
  EXPECT_EQ(At(other, "Button/Label").get<eng::ui::Label>()->text(), "Get");
  EXPECT_TRUE(At(other, "OnEffect").active_self());
  // The free boxes are drawn again, each with its claim as its one binding.
  EXPECT_EQ(test_support::ClickBindings(&At(list, "boxGrid/Box3")).rfind("sendtotalpacket(", 0), 0u);
  EXPECT_EQ(test_support::ClickBindings(&At(list, "boxGrid/Box3")).find(';'), std::string::npos);
  At(other, "Condition").get<eng::ui::Label>()->set_text("35");
  EXPECT_EQ(Apply("119,44,Win#1#5#7"), R::failed);
}

}  // namespace
