// Return to stones and the friendship return on the game stage: the spent materials, the
// warning, plain and choice popups with their counts, the back key on every way out, the
// refusals, the friendship bands and the free offer on the server's clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/girls/process_button_girl_return_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using K = GDM::girlskilltemplate_;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using test_support::GridRows;
using Spent = ProcessButtonGirlReturnPart::SpentMaterials;

// Girl 1 is of class C (counts 1..1 per copy, all copies by the upper count), girl 2 of
// class B (2..4 per copy, all copies as a range). Skills 1 and 3 cost dark stones (slot 89),
// skill 2 stone pieces (slot 154), skill 4 a slot with no goods kind.
class GirlReturn : public GameStageFixture {
 protected:
  // The stage starts and its requests settle first; then the tables and the player are replaced,
  // so the tests count packets and read rows of their own making.
  void SetUp() override {
    GameStageFixture::SetUp();
    // The start's lobby menu sends its red-dot requests once its reply is in.
    SettleRequests();
    m_rows.Fill(GDM::somegirlTemplate,
                {GridRows::Row("1", G::max, {{G::girlClass, "1"}, {G::grade, "5"}, {G::sameTextureGirlID, "0"}}),
                 GridRows::Row("2", G::max, {{G::girlClass, "2"}, {G::grade, "5"}, {G::sameTextureGirlID, "0"}})});
    const auto skill = [](const char* id, const char* slot, const char* count) {
      return GridRows::Row(id, K::max, {{K::upgradetype, slot}, {K::conditionvalue, count}});
    };
    m_rows.Fill(GDM::girlskilltemplate, {skill("1", "89", "5"), skill("2", "154", "2"), skill("3", "89", "1"),
                                         skill("4", "12", "9"), skill("5", "0", "9")});
    using S = GDM::systemdataTemplate_;
    std::vector<std::string> system;
    // 125 blank rows put the row with id n at index n - 1, which lets counts() overwrite one by
    // its enum number. That has to happen before the list goes to Fill.
    for (int row = 1; row <= 125; ++row) system.push_back(GridRows::Row(std::to_string(row), S::max, {}));
    // value3 and value4 are the lower and upper count for one copy. value1 and value2 decide the
    // text for all copies: equal values give one number from value4, different ones a range.
    const auto counts = [&](GDM::systemdataid id, const char* v1, const char* v2, const char* v3, const char* v4) {
      system[static_cast<size_t>(id) - 1] = GridRows::Row(std::to_string(static_cast<int>(id)), S::max,
                                                         {{S::value1, v1}, {S::value2, v2}, {S::value3, v3}, {S::value4, v4}});
    };
    counts(GDM::systemdataid::returnGirlRewardCountClass_C, "1", "1", "1", "1");
    counts(GDM::systemdataid::returnGirlRewardCountClass_B, "1", "2", "2", "4");
    m_rows.Fill(GDM::systemdataTemplate, system);
    using R = GDM::ReturnFriendShip_;
    m_rows.Fill(GDM::ReturnFriendShip, {GridRows::Row("1", R::Max, {{R::Price, "50"}, {R::ReturnType, "2"}})});
    using V = GDM::vipTemplate_;
    std::vector<std::string> vip;
    for (int row = 1; row <= 7; ++row) vip.push_back(GridRows::Row(std::to_string(row), V::max, {}));
    vip[4] = GridRows::Row("5", V::max, {{V::rewardgirlid, "2"}});
    m_rows.Fill(GDM::vipTemplate, vip);
    auto& texts = TextManager::Instance().stringTable;
    // A message's text is its own key in all four entries, so a label check tells which message
    // was shown whichever entry is read.
    for (const char* key : {"PB_TEXT_SELECTITEM", "PB_TEXT_SHEISSTUDYING", "SVR_TEXT_0215"}) texts[key] = {key, key, key, key};
    texts["PB_TEXT_PIECES1"] = {" pcs", " pcs", " pcs", " pcs"};
    Player().inventory_memory.clear();
    Player().Data_studyRoom.clear();
    Player().Data_string[Str::StudyRoomData] = "";
    Player().Data_int[Int::girlslot1] = 0;
  }
  // The clock source is set through a free function and outlasts the fixture; without this reset
  // the fixed clock of the free return test would reach later tests.
  void TearDown() override {
    devicetime::SetSource({});
    GameStageFixture::TearDown();
  }
  playerinfo& Player() { return ::Player(game()); }
  // The record is keyed by inventory index, while id names the template row. A second call with
  // the same index replaces the girl, which the case loops rely on.
  void Girl(int32_t index, int32_t id, int32_t level, const char* friendship = "0") {
    playerinfo::MemoryRecord r{};
    r.set(F::id, std::to_string(id));
    r.set(F::index, std::to_string(index));
    r.set(F::level, std::to_string(level));
    r.set(F::skillfriendship, friendship);
    Player().inventory_memory[index] = r;
  }
  // Reads the handle afresh on each call, because a press may destroy one popup and open another;
  // a destroyed popup reads as null.
  eng::Object* Popup() { return PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(); }
  // Runs the click handlers directly and then steps the stage, so that popups opened or destroyed
  // by the click are settled before the next check. The path must name a button under root.
  void Press(eng::Object* root, const char* path) {
    root->find<eng::ui::Button>(path)->on_click().run();
    step();
  }
  std::string Label(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  bool Shown(eng::Object* root, const std::string& path) { return root->find(path)->active_self(); }

  GridRows m_rows;
};

TEST_F(GirlReturn, FriendshipReturnsByItsBands) {
  // Zero and below return 0, and 180 returns itself. Higher friendship pays more per point: from
  // 250 to 350 the amount grows by 200, or 2 a point, and from 4700 to 4701 by 1000. The pairs
  // around 180 and 4700 would catch a shifted edge.
  const std::pair<int64_t, int64_t> cases[] = {{-5, 0},       {0, 0},         {180, 180},     {181, 181},
                                                {250, 271},    {350, 471},     {4000, 19571},  {4700, 42671},
                                                {4701, 43671}};
  for (const auto& [friendship, amount] : cases) {
    EXPECT_EQ(ProcessButtonGirlReturnPart::FriendshipReturnAmount(friendship), amount) << friendship;
  }
}

TEST_F(GirlReturn, SpentMaterialsAddUpByGoodsKindInFirstSeenOrder) {
  // An entry is skill_level and adds level x conditionvalue to its goods kind. Skill 2 at level 3
  // gives 3 x 2 = 6 of goods 62; skill 1 at level 2 gives 10 of goods 4, and skill 3 adds 1 to
  // make 11. Skill 0, skills 4 and 5 without a goods kind, level 0 and the malformed entry add
  // nothing. Goods 62 leads because it was met first, not by its number.
  EXPECT_EQ(ProcessButtonGirlReturnPart::ReturnGirlMaterials("2_3*1_2*3_1*0_5*4_2*5_4*1_0*bad"),
            (Spent{{62, 6}, {4, 11}}));
  EXPECT_TRUE(ProcessButtonGirlReturnPart::ReturnGirlMaterials("").empty());
}

TEST_F(GirlReturn, TheRoadFromWarningToChoiceGivesTheBackKeyBackOnEveryWayOut) {
  Girl(21, 2, 5);
  // Level 5 leads to the warning first, which lists what skill 1 at level 2 has used: 2 x 5 = 10.
  PartOf<ProcessButtonGirlReturnPart>(ui()).GirlReturnToStone(nullptr, 21, "1_2", 5);
  step();
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->name(), "ReturnWarningPopup");
  // The back key is off while a popup of this road is open. The ways out below have to turn it on
  // again, or it would stay dead after the popup is gone.
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
  eng::Object* grid = Popup()->find("ReturnItemGrid");
  ASSERT_EQ(grid->child_count(), 1u);
  EXPECT_EQ(Label(grid->child(0), "ReturnObjNumb"), "10 pcs");
  Press(Popup(), "BtnReturnYES");
  ASSERT_EQ(Popup()->name(), "ReturnPopup");
  EXPECT_EQ(Label(Popup(), "ReturnItem3/ReturnObjNumb"), "2 ~ 4 pcs");
  EXPECT_FALSE(Shown(Popup(), "WarningText4")) << "only a level-1 girl";
  Press(Popup(), "BtnReturnPoint");
  ASSERT_NE(Popup(), nullptr) << "above level 1 the choice follows";
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
  // Five copies at 2 to 4 each make 10 to 20.
  EXPECT_EQ(Label(Popup(), "ReturnItem1/ReturnObjNumb"), "10 ~ 20 pcs") << "level 5, value1 differs from value2";
  EXPECT_EQ(Label(Popup(), "ReturnItem2/ReturnObjNumb"), "2 ~ 4 pcs");
  // Marks the place in the request log; SentTotalpackets(before) then covers just what is sent
  // after it.
  size_t before = RequestCount();
  Press(Popup(), "BtnReturnPoint");
  EXPECT_TRUE(SentTotalpackets(before).empty()) << "nothing chosen";
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Popup()->find<eng::ui::Label>("Message2")->text(), "PB_TEXT_SELECTITEM");
  // The message uses the same handle as the return popups, so it is removed before the next one
  // opens.
  Popup()->destroy();
  step();

  PartOf<ProcessButtonGirlReturnPart>(ui()).ShowReturnGirlPopup(21, true);
  step();
  // The last press decides, so 1, 2, 1 ends on ReturnItem1, the entry for all copies. The packet
  // then holds 3, where a single copy sends 2, followed by the girl's inventory index.
  Press(Popup(), "ReturnItem1");
  Press(Popup(), "ReturnItem2");
  Press(Popup(), "ReturnItem1");
  before = RequestCount();
  Press(Popup(), "BtnReturnPoint");
  EXPECT_EQ(SentTotalpackets(before), std::vector<std::string>{"74,3,21,"});
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey) << "the confirm path gives the key back";
  EXPECT_EQ(Popup(), nullptr);

  PartOf<ProcessButtonGirlReturnPart>(ui()).ShowReturnGirlPopup(21, false);
  step();
  Press(Popup(), "BtnReturnStone");
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(GirlReturn, ALevelOneGirlReturnsOneCopyAtOnce) {
  Girl(11, 1, 1);
  PartOf<ProcessButtonGirlReturnPart>(ui()).GirlReturnToStone(nullptr, 11, "1_2", 1);
  step();
  ASSERT_EQ(Popup()->name(), "ReturnPopup") << "the warning is for level 5 only";
  EXPECT_TRUE(Shown(Popup(), "WarningText4"));
  EXPECT_EQ(Label(Popup(), "ReturnItem3/ReturnObjNumb"), "1 pcs");
  const size_t before = RequestCount();
  // At level 1 there is no second copy to choose about, so this press sends the request directly.
  Press(Popup(), "BtnReturnPoint");
  EXPECT_EQ(SentTotalpackets(before), std::vector<std::string>{"74,2,11,"});
  EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
  // Class C at level 3: value1 equals value2, so all copies is one number.
  Girl(13, 1, 3);
  PartOf<ProcessButtonGirlReturnPart>(ui()).ShowReturnGirlPopup(13, true);
  step();
  EXPECT_EQ(Label(Popup(), "ReturnItem1/ReturnObjNumb"), "3 pcs");
}

TEST_F(GirlReturn, StudyingAndTeamGirlsAreRefused) {
  struct Case {
    const char* name;
    bool team, studying;
    std::string text;
  } cases[] = {{"studying", false, true, "PB_TEXT_SHEISSTUDYING"}, {"in a team", true, false, "SVR_TEXT_0215"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Girl(11, 1, 1);
    // The team slot holds the girl's inventory index, not her template id.
    Player().Data_int[Int::girlslot1] = c.team ? 11 : 0;
    Player().Data_studyRoom.clear();
    Player().Data_string[Str::StudyRoomData] = c.studying ? "1*11" : "";
    // Has to run after the text changes, as the rooms are set from it; the second case must not
    // inherit the studying girl of the first.
    Player().SetStudyRoomData();
    PartOf<ProcessButtonGirlReturnPart>(ui()).GirlReturnToStone(nullptr, 11, "", 1);
    step();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->find<eng::ui::Label>("Message2")->text(), c.text);
    Popup()->destroy();
    step();
  }
}

TEST_F(GirlReturn, TheFreeFriendshipReturnReadsTheServersClock) {
  const int64_t device = devicetime::FromCivil(2019, 6, 1);
  devicetime::SetSource([device] { return device; });
  struct Case {
    const char* name;
    int32_t girl;
    int64_t serverYear;
    const char* returned;
    bool free;
  } cases[] = {
      {"the offer's girl before the end", 2, 2019, "", true},
      {"a device clock set back", 2, 2021, "", false},
      {"already returned", 2, 2019, "7*2", false},
      {"another girl", 1, 2019, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The gap is device time minus server time, scaled by a million. It is 0 for 2019 and negative
    // for 2021, so device minus gap lands in 2021 although the device still shows 2019, and the
    // offer is over.
    PartOf<ProcessButtonCorePart>(ui()).ServerTimeGap = (device - devicetime::FromCivil(static_cast<int>(c.serverYear), 6, 1)) * 1'000'000;
    Player().Data_string[Str::ReturnFriendShip] = c.returned;
    Girl(31, c.girl, 1, "250");
    PartOf<ProcessButtonGirlReturnPart>(ui()).OpenReturnGirlFriendShip("31", "1");
    eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).selectSomeGirl.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup, "BtnReturnPoint/FreeReturnPoint"), c.free);
    // The free mark and the price exclude each other; the price text carries the 50 of the
    // ReturnFriendShip row.
    EXPECT_EQ(Shown(popup, "BtnReturnPoint/DiaNumb"), !c.free);
    if (!c.free) {
      EXPECT_EQ(Label(popup, "BtnReturnPoint/DiaNumb"), "x 50");
    }
  }
  const size_t before = RequestCount();
  Press(PartOf<ProcessButtonScreensPart>(ui()).selectSomeGirl.get(), "BtnReturnPoint");
  EXPECT_EQ(SentTotalpackets(before), std::vector<std::string>{"230,1,,"});
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).selectSomeGirl.alive());
  // No friendship: a refusal, no popup.
  Girl(32, 1, 1, "0");
  PartOf<ProcessButtonGirlReturnPart>(ui()).OpenReturnGirlFriendShip("32", "1");
  step();
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).selectSomeGirl.alive());
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
}

}  // namespace
