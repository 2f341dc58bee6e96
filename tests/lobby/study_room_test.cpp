// The study room on the game stage, its clock held: the chairs each study record draws, the
// count-down, the finish buttons, the girls a selection offers and seats, the chair rules
// and the speed-up's warning.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/lobby/process_button_study_room_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "held_clock_stage.h"
#include "support/harness/countdown_scene.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using Sys = GDM::systemdataTemplate_;
using SysId = GDM::systemdataid;
using Mem = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using test_support::ClickBindings;
using test_support::DateTimeText;
using test_support::SceneRow;

// One inventory record in short form. The last two members have defaults, so a plain girl needs
// only four numbers.
struct Owned {
  int32_t index, id, friendship, percent, transcendence = 0, level = 1;
};

// Opens the study room with five girls, three chairs and a clock held at kNow, so that every
// remaining time is an exact number of seconds. Tests feed study records through Record() and read
// the chairs that come out.
class StudyRoom : public HeldClockStage {
 protected:
  void SetUp() override {
    HeldClockStage::SetUp();
    SettleRequests();
    // Girl 1 grade 4 (cap 10), girl 2 grade 5 (cap 20), girl 3 grade 9 (any other grade: cap 10).
    ASSERT_TRUE(tables.Fill(GDM::somegirlTemplate, {{1, SceneRow(G::max, {{G::ID, "1"}, {G::grade, "4"}, {G::name_key, "N1"}})},
                                                    {2, SceneRow(G::max, {{G::ID, "2"}, {G::grade, "5"}, {G::name_key, "N2"}})},
                                                    {3, SceneRow(G::max, {{G::ID, "3"}, {G::grade, "9"}, {G::name_key, "N3"}})}}));
    // Builds one table entry. The id serves both as the key and as the row's own id column, so the
    // two cannot differ.
    const auto sys = [](SysId id, const char* v1, const char* v2, const char* v3 = "", const char* v4 = "") {
      return std::pair{static_cast<int>(id), SceneRow(Sys::max, {{Sys::id, std::to_string(static_cast<int>(id))},
                                                                  {Sys::value1, v1}, {Sys::value2, v2}, {Sys::value3, v3},
                                                                  {Sys::value4, v4}})};
    };
    // The first row holds the friendship caps and the second the most chairs that can be owned.
    // The speed-up rows hold the seconds taken off and the price, both negative.
    ASSERT_TRUE(tables.Fill(GDM::systemdataTemplate,
                            {sys(SysId::skillfriendshipmax, "10", "20", "30", "40"), sys(SysId::maxStudyChiarCount, "6", ""),
                             sys(SysId::studyRoomSpeedUpItem1, "-1800", "-50"), sys(SysId::studyRoomSpeedUpItem2, "-90", "-90"),
                             sys(SysId::studyRoomSpeedUpItem3, "-7200", "-150")}));
    // The same text fills all four slots, so the labels do not depend on which slot a lookup
    // reads.
    for (auto [key, text] : {std::pair{"PB_TEXT_REMAINTIME", "Left "}, std::pair{"PB_TEXT_SELECTALL", "Seat all"},
                             std::pair{"PB_TEXT_FINISHALL", "Finish all"}, std::pair{"N1", "Ann"}, std::pair{"N2", "Bea"},
                             std::pair{"N3", "Cat"}}) {
      TextManager::Instance().stringTable[key] = {text, text, text, text};
    }
    // Girl 13 stands exactly at her cap of 10, and 14 is the same girl with one transcendence.
    // Girl 15 is one below her cap of 20. The candidate test relies on these edges.
    Own({{11, 1, 5, 10}, {12, 2, 5, 40, 0, 3}, {13, 3, 10, 0}, {14, 3, 10, 0, 1}, {15, 2, 19, 0}});
    PartOf<ProcessButtonStudyRoomPart>(ui()).OpenStudy();
    SettleRequests();
    Chairs(3);
  }
  void TearDown() override {
    // The tables are static, so the rows would stay in place for later tests without these resets.
    GDM::somegirlTemplate.Reset();
    GDM::systemdataTemplate.Reset();
    GameStageFixture::TearDown();
  }
  playerinfo& Player() { return ::Player(game()); }
  void Chairs(int n) { Player().Data_int[Int::studyChairCount] = n; }
  // Replaces the whole inventory. Records are keyed by index and not by id, so 12 and 15 can both
  // be girl 2.
  void Own(const std::vector<Owned>& girls) {
    Player().inventory_memory.clear();
    for (const Owned& g : girls) {
      playerinfo::MemoryRecord r{};
      r.set(Mem::id, std::to_string(g.id));
      r.set(Mem::index, std::to_string(g.index));
      r.set(Mem::level, std::to_string(g.level));
      r.set(Mem::skillfriendship, std::to_string(g.friendship));
      r.set(Mem::skillfriendship_per, std::to_string(g.percent));
      r.set(Mem::transcendence, std::to_string(g.transcendence));
      Player().inventory_memory[g.index] = r;
    }
  }
  // An end time relative to the held clock. Zero or a negative number gives a study that is
  // already over.
  static std::string Ends(int64_t seconds) { return DateTimeText(kNow + seconds); }
  // The data lists chairs split by '#', each with its number, the girl's index and the end time
  // split by '*'. "1*11*<end>#2*" seats girl 11 on chair 1 and leaves chair 2 free.
  void Record(const std::string& status, const std::string& data) {
    test_support::ReceiveDataST(game(), "138," + status + "," + data);
  }
  eng::Object* Room() { return PartOf<ProcessButtonScreensPart>(ui()).StudyRoomObj.get(); }
  eng::Object* Seat(int chair) { return Room()->find("GirlList/Grid/Study_item" + std::to_string(chair)); }
  bool Shown(eng::Object* root, const std::string& path) { return root->find(path)->active_self(); }
  std::string Label(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  // Tells whether the button accepts clicks, which is separate from Shown(): a disabled button can
  // stay visible.
  bool Takes(eng::Object* root, const std::string& path) { return root->find<eng::ui::Button>(path)->enabled(); }
  ProcessButtonStudyRoomPart& Study() { return PartOf<ProcessButtonStudyRoomPart>(ui()); }

  test_support::SceneTables tables;
};

TEST_F(StudyRoom, EachStatusDrawsTheChairsAtItsTime) {
  Record("1", "1*11*" + Ends(25 * 3600) + "#2*12*" + Ends(0) + "#3*");
  step();
  EXPECT_EQ(Label(Seat(1), "Girl/Time"), "Left 25:00:00") << "total hours, days kept";
  EXPECT_FALSE(Shown(Seat(1), "Girl/Finish"));
  EXPECT_EQ(Label(Seat(1), "Girl/Name"), "Ann");
  // The level follows the name as "+3" here, while Ann at level 1 has no suffix.
  EXPECT_EQ(Label(Seat(2), "Girl/Name"), "Bea +3");
  EXPECT_TRUE(Shown(Seat(2), "Girl/Finish")) << "no time left is finished";
  EXPECT_EQ(ClickBindings(Seat(2)->find("Girl/Finish")), "OnClickToStudyComplate(int32 2, int32 12)");
  EXPECT_TRUE(Shown(Seat(3), "Chair"));
  EXPECT_EQ(ClickBindings(Seat(3)->find("Chair/ToStudy")), "OnClickToStudy(int32 3, bool false)");
  // A single finished chair is enough to turn the shared button from seating to finishing.
  EXPECT_EQ(Label(Room(), "AllClear/Label"), "Finish all");
  EXPECT_EQ(ClickBindings(Room()->find("AllClear")), "OnClickToStudyComplateAll()");
  EXPECT_EQ(Label(Room(), "Number"), "2/3");

  Record("0", "1*11*" + Ends(60) + "#2*#3*");
  step();
  EXPECT_TRUE(Shown(Seat(2), "Chair")) << "status 0 redraws at once, in place";
  EXPECT_EQ(Label(Room(), "AllClear/Label"), "Seat all");
  // The arguments are the chairs taken and the chairs owned.
  EXPECT_EQ(ClickBindings(Room()->find("AllClear")), "OnClickToStudyAll(int32 1, int32 3)");

  // Disabled by hand, so that the check after the wait proves the delayed redraw enables the
  // buttons again.
  Study().SetStudyComplateBtnEnable(false);
  Record("4", "1*#2*#3*");
  // The old drawing is still there after 1.4 s and replaced by 1.6 s.
  advance(1.4f);
  EXPECT_TRUE(Shown(Seat(1), "Girl")) << "status 4 waits";
  EXPECT_FALSE(Takes(Room(), "AllClear"));
  advance(0.2f);
  EXPECT_TRUE(Shown(Seat(1), "Chair"));
  EXPECT_TRUE(Takes(Room(), "AllClear"));
  // Found by comparing the previous record with the new one. Chairs 2 and 3 were free in both, so
  // they are not listed.
  EXPECT_EQ(Study().complateStudyChair, (std::map<std::string, std::string>{{"1", "11"}})) << "the girl who left chair 1";
}

// With no chair free and none finished, the shared button has nothing to start, so it keeps its
// text but carries no call.
TEST_F(StudyRoom, EverySeatedRoomLeavesSeatAllWithoutAction) {
  Record("1", "1*11*" + Ends(60) + "#2*12*" + Ends(60) + "#3*13*" + Ends(60));
  step();
  EXPECT_EQ(Label(Room(), "AllClear/Label"), "Seat all");
  EXPECT_EQ(ClickBindings(Room()->find("AllClear")), "");
}

TEST_F(StudyRoom, TheCountDownFinishesAChairAtZero) {
  Record("1", "1*11*" + Ends(1) + "#2*12*" + Ends(25 * 3600 + 1) + "#3*");
  step();
  // The time is passed in, so one second goes by for the count-down while the held clock stands
  // still. Chair 1 drops from 1 to 0 and chair 2 from 25:00:01 to 25:00:00.
  Study().TickStudyRoom(kNow + 1);
  EXPECT_TRUE(Shown(Seat(1), "Girl/Finish"));
  EXPECT_FALSE(Shown(Seat(1), "Girl/Time"));
  EXPECT_EQ(Label(Seat(2), "Girl/Time"), "Left 25:00:00");
  EXPECT_EQ(ClickBindings(Room()->find("AllClear")), "OnClickToStudyComplateAll()");
}

TEST_F(StudyRoom, AnyReplyToAFinishGivesTheButtonsBack) {
  Record("1", "1*11*" + Ends(-5) + "#2*#3*");
  step();
  const size_t before = RequestCount();
  Seat(1)->find<eng::ui::Button>("Girl/Finish")->click();
  // The request names the chair and the girl's index.
  EXPECT_EQ(SentTotalpackets(before), (std::vector<std::string>{"124,1,11,"}));
  EXPECT_FALSE(Takes(Seat(1), "Girl/Finish"));
  EXPECT_TRUE(Shown(Seat(1), "Girl/Finish")) << "disabled, still shown";
  // This reply brings no new study record, so the finish button stays visible and only becomes
  // usable again.
  test_support::ReceiveDataHeader(game(), "40,True,124");
  EXPECT_TRUE(Takes(Seat(1), "Girl/Finish")) << "a success too";
  EXPECT_TRUE(Takes(Room(), "AllClear"));
}

// A girl has to be strictly below her cap. Girl 15 would pass with 19 of 20, so her absence shows
// that a seated girl is left out.
TEST_F(StudyRoom, CandidatesAreBelowTheirCapHighestFirst) {
  Record("1", "1*15*" + Ends(60) + "#2*#3*");
  // 15 studies; 13 is at the cap of an unknown grade; 14's transcendence lifts hers.
  EXPECT_EQ(ProcessButtonStudyRoomPart::StudyCandidates(Player()), (std::vector<int32_t>{14, 12, 11}));
}

TEST_F(StudyRoom, SixChairsSeatTwoPicksOnTheFirstFreeChairs) {
  Chairs(6);
  Record("1", "1*15*" + Ends(60) + "#2*13*" + Ends(60) + "#3*#4*#5*#6*");
  step();
  // Two chairs are taken out of six, which leaves room for four picks and explains the "2/4"
  // below.
  Study().OnClickToStudyAll(2, 6);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).StudySelectGirlObj.get();
  ASSERT_NE(popup, nullptr);
  eng::Object* grid = popup->find("SelectScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 3u);  // 14, 12, 11
  // The rows run 14, 12, 11, so this picks girl 11 and the next line girl 14.
  grid->child(2)->find<eng::ui::Button>("Select")->click();
  grid->child(0)->find<eng::ui::Button>("Select")->click();
  EXPECT_TRUE(Shown(grid->child(0), "Select/on"));
  EXPECT_EQ(Label(popup, "GirlNumbBG/GirlNumb"), "2/4");
  const size_t before = RequestCount();
  popup->find<eng::ui::Button>("BtnSelectAll")->click();
  // Chairs and girls pair up by place in their lists: 11 goes to chair 3 and 14 to chair 4, the
  // first two that are free.
  EXPECT_EQ(SentTotalpackets(before), (std::vector<std::string>{"92,3#4,11#14,"})) << "in the selection's order";
  step();
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).StudySelectGirlObj.alive());
}

TEST_F(StudyRoom, OneFreeChairTakesOnePick) {
  Chairs(6);
  // Girls 21 to 23 are not in the inventory; they serve only to occupy chairs.
  Record("1", "1*15*" + Ends(60) + "#2*13*" + Ends(60) + "#3*21*" + Ends(60) + "#4*22*" + Ends(60) + "#5*23*" + Ends(60) + "#6*");
  step();
  Study().OnClickToStudyAll(5, 6);
  eng::Object* grid = PartOf<ProcessButtonScreensPart>(ui()).StudySelectGirlObj.get()->find("SelectScrollView/Grid");
  const auto pick = [&](size_t i) { grid->child(i)->find<eng::ui::Button>("Select")->click(); };
  // The first pick takes the only free place, so the second is refused. Clicking the first row
  // again gives the place up, and then girl 12 gets it.
  pick(0);
  pick(1);
  EXPECT_EQ(Study().selectStudyGirls.size(), 1u) << "no chair for a second";
  pick(0);
  pick(1);
  EXPECT_EQ(Study().selectStudyGirls, (std::map<int32_t, int32_t>{{12, 1}}));
}

TEST_F(StudyRoom, FewerThanSixChairsRefuseTheWholeRoomActions) {
  Record("1", "1*11*" + Ends(-5) + "#2*#3*");
  step();
  const size_t before = RequestCount();
  // The room owns three chairs and the call names five, both short of the six that these actions
  // need.
  Study().OnClickToStudyAll(1, 5);
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).StudySelectGirlObj.alive());
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
  Study().OnClickToStudyComplateAll();
  EXPECT_TRUE(SentTotalpackets(before).empty());
  EXPECT_TRUE(Takes(Room(), "AllClear"));
}

// The limit of six comes from the system table filled in SetUp. At six a message box answers,
// while at five the purchase dialog opens and ChargeStudyRoom sends the request.
TEST_F(StudyRoom, AChairIsBoughtThroughTheDialogUntilTheMost) {
  Chairs(6);
  Study().ChargeStudyRoomChair("300");
  advance(0.3f);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive()) << "six is the most";
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive());
  // Removed so that the second half starts without the box from the first.
  PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()->destroy();
  Chairs(5);
  Study().ChargeStudyRoomChair("300");
  advance(0.3f);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive());
  const size_t before = RequestCount();
  Study().ChargeStudyRoom();
  EXPECT_EQ(SentTotalpackets(before), (std::vector<std::string>{"87,,,"}));
}

TEST_F(StudyRoom, ASpeedUpAsksFirstForAStudyUnderFiveMinutes) {
  Study().OnClickSpeedStudy();
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).StudySpeedUp.get();
  ASSERT_NE(popup, nullptr);
  // The table's -1800 seconds show as 30 minutes. For the second item, 90 seconds show as 1 minute
  // because the rest is dropped. Prices lose their minus sign.
  EXPECT_EQ(Label(popup, "SpeedUp1/TimeLess/SpeedUpScore"), "30분");
  EXPECT_EQ(Label(popup, "SpeedUp2/TimeLess/SpeedUpScore"), "1분");
  EXPECT_EQ(Label(popup, "SpeedUp3/PointPrice"), "150");
  // The question comes only when the time left is above zero and below 300 seconds. At exactly
  // 300, and at 0, the request goes out directly.
  struct Case {
    int64_t left;
    bool asks;
  } cases[] = {{299, true}, {300, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    // Written straight into the part, since the check reads this text and no redraw of the room is
    // needed.
    Study().stdStudyData = "1*11*" + Ends(c.left) + "#2*";
    const size_t before = RequestCount();
    Study().OnClickSpeedStudyItemUse("2", {});
    // A question means that nothing has been sent yet.
    EXPECT_EQ(SentTotalpackets(before).empty(), c.asks);
    advance(0.3f);
    ClearRecords();
  }
}

// Status 4 normally waits before it redraws the room. With the room gone, the player data must
// still take the record.
TEST_F(StudyRoom, ARecordForAClosedRoomStillRefreshesTheModel) {
  Room()->destroy();
  step();
  Record("4", "1*11*" + Ends(60) + "#2*");
  EXPECT_EQ(Player().Data_studyRoom.at(1), (std::vector<std::string>{"1", "11", Ends(60)}));
  // A free chair keeps an empty second entry, because its text "2*" splits into two pieces.
  EXPECT_EQ(Player().Data_studyRoom.at(2), (std::vector<std::string>{"2", ""}));
}

}  // namespace
