// Evolution, awakening and upgrade on the game stage: the checks in their order, the two
// windows with their candidates, choices and costs, the requests, and the result screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/girls/girl_growth_rules.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_girl_evolution_part.h"
#include "game/girls/process_button_girl_upgrade_part.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using Str = playerinfo::ST_characterdata_string;
using test_support::GridRows;

// The number that opens an evolution reply, as in "27,True,11,3", and under which SentData() finds
// the evolution requests.
constexpr int32_t kEvolution = 27;

// Girl ids are their grades' stand-ins: girl 4 has grade 4, ... girl 7 grade 7. The
// upgrade prices per material are 1,000 to 4,000 for grades 4 to 7; awakening costs 900.
class GirlEvolution : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    std::vector<std::string> girls;
    for (int id = 1; id <= 8; ++id) {
      girls.push_back(GridRows::Row(std::to_string(id), G::max,
                                    {{G::grade, std::to_string(id)}, {G::type, "1"}, {G::mainGirlID, "0"},
                                     {G::full_src, "full"}, {G::profile_src, "face"}, {G::sameTextureGirlID, "0"}}));
    }
    m_rows.Fill(GDM::somegirlTemplate, girls);
    using S = GDM::systemdataTemplate_;
    std::vector<std::string> system;
    // Blank rows fill the table first so that row n sits at position n - 1. `set` relies on this
    // when it replaces a row by its id, and it must run before Fill() hands the rows over.
    for (int row = 1; row <= 120; ++row) system.push_back(GridRows::Row(std::to_string(row), S::max, {}));
    const auto set = [&](GDM::systemdataid id, std::vector<std::pair<S, std::string>> cells) {
      system[static_cast<size_t>(id) - 1] = GridRows::Row(std::to_string(static_cast<int>(id)), S::max, cells);
    };
    set(GDM::systemdataid::evolutiongirl, {{S::value1, "100"}, {S::value2, "200"}, {S::value3, "900"}});
    set(GDM::systemdataid::girlupgradeprice,
        {{S::value1, "1000"}, {S::value2, "2000"}, {S::value3, "3000"}, {S::value4, "4000"}});
    m_rows.Fill(GDM::systemdataTemplate, system);
    // The boxes show their keys.
    for (const char* key : {"PB_TEXT_EVOLUTIONGIRL_NOLEVEL", "PB_TEXT_EVOLUTIONGIRL_7GIRLNOEVOLUTION", "SVR_TEXT_0215",
                            "PB_TEXT_SHEISSTUDYING", "PB_TEXT_SELECTGIRLAWAKEN"}) {
      // All four entries of a key hold the key itself, so a box shows the key whichever entry is
      // read, and the tests can compare keys instead of wording.
      TextManager::Instance().stringTable[key] = {key, key, key, key};
    }
    // The stage starts with a player of its own. Inventory, study room and team slots are emptied
    // so that only the girls a test adds can become candidates or be refused.
    Player().inventory_memory.clear();
    Player().Data_studyRoom.clear();
    Player().Data_string[Str::StudyRoomData] = "";
    Player().Data_int[Int::girlslot1] = Player().Data_int[Int::girlslot2] = Player().Data_int[Int::girlslot3] = 0;
  }
  // This member hides the free function of the same name inside the class, so the free one has to
  // be called as ::Player.
  playerinfo& Player() { return ::Player(game()); }
  // `index` is the girl's place in the inventory and `id` her row in the girl table, which here is
  // also her grade. Calling it again with the same index replaces the record, which is how the
  // upgrade test raises its base girl's level. A `lock` of "1" makes her locked.
  void Girl(int32_t index, int32_t id, int32_t level, const char* lock = "0") {
    playerinfo::MemoryRecord r{};
    r.set(F::id, std::to_string(id));
    r.set(F::index, std::to_string(index));
    r.set(F::level, std::to_string(level));
    r.set(F::invenslot, "0");
    r.set(F::Lock, lock);
    Player().inventory_memory[index] = r;
  }
  // One girl studies at a time, because the old data is dropped first. The text must be written
  // before SetStudyRoomData(), which takes no argument. For index 11 it reads "1*11".
  void Studying(int32_t index) {
    Player().Data_studyRoom.clear();
    Player().Data_string[Str::StudyRoomData] = "1*" + std::to_string(index);
    Player().SetStudyRoomData();
  }
  // An empty text means that no box is open, and "?" means a box without a Message2 label, so a
  // failed comparison tells the two apart.
  std::string BoxText() {
    eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get();
    if (box == nullptr) return "";
    auto* label = box->try_find<eng::ui::Label>("Message2");
    return label != nullptr ? label->text() : "?";
  }
  // Closes the message and the question if they are open and does nothing otherwise. The step lets
  // the destroyed objects go before the next case looks for them.
  void CloseBox() {
    if (eng::Object* box = PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get()) box->destroy();
    if (eng::Object* ask = PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get()) ask->destroy();
    step();
  }
  // An inventory row with its "Upgrade" button.
  eng::Object* Row() {
    eng::Object& row = AsBehaviour(ui()).object().create_child("Row");
    row.create_child("Upgrade").add<eng::ui::Button>();
    return &row;
  }
  static bool Enabled(eng::Object* row) { return row->find<eng::ui::Button>("Upgrade")->enabled(); }
  // Awakening and upgrade share this one window object, so the helpers below read either of them,
  // but only while it is open.
  eng::Object* Window() { return PartOf<ProcessButtonGirlEvolutionPart>(ui()).girlevolutionobj.get(); }
  // Gives one text per item in grid order: its click binding, followed by " chosen" when the
  // portrait's cover is on. One comparison thus checks who is offered, what a tap calls and what
  // is marked.
  std::vector<std::string> Candidates() {
    std::vector<std::string> out;
    eng::Object* grid = Window()->find("Scroll/Grid");
    for (size_t i = 0; i < grid->child_count(); ++i) {
      eng::Object* item = grid->child(i);
      out.push_back(test_support::ClickBindings(item) + (item->find("Portrait/Cover")->active_self() ? " chosen" : ""));
    }
    return out;
  }
  std::string WindowLabel(const std::string& path) { return Window()->find<eng::ui::Label>(path)->text(); }

  GridRows m_rows;
};

TEST_F(GirlEvolution, ChecksRunInOrderLevelTeamStudyGrade) {
  // Several cases break more than one rule, so the box that appears proves the order. The grade 7
  // girl is also in a team and studying but gets the level message, and the grade 5 girl who is
  // both in a team and studying gets the team's.
  struct Case {
    const char* name;
    int32_t id, level;
    bool team, studying;
    std::string box;
    bool window, asks;
  } cases[] = {
      {"grade 4 below the top level", 4, 3, false, false, "PB_TEXT_EVOLUTIONGIRL_NOLEVEL", false, false},
      {"grade 7 below the top level", 7, 3, true, true, "PB_TEXT_EVOLUTIONGIRL_7GIRLNOEVOLUTION", false, false},
      {"in a team and studying", 5, 5, true, true, "SVR_TEXT_0215", false, false},
      {"studying", 5, 5, false, true, "PB_TEXT_SHEISSTUDYING", false, false},
      {"grade 6 awakens", 6, 5, false, false, "", true, false},
      {"grade 5 is asked", 5, 5, false, false, "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseBox();
    // Every case uses inventory index 11 again, so the state the previous case left must be reset
    // before the new girl is written over the old one.
    PartOf<ProcessButtonGirlEvolutionPart>(ui()).initgirlevolution();
    Girl(11, c.id, c.level);
    // The team slots hold inventory indexes and not girl ids, with 0 for an empty slot.
    Player().Data_int[Int::girlslot2] = c.team ? 11 : 0;
    if (c.studying) {
      Studying(11);
    } else {
      Player().Data_studyRoom.clear();
    }
    eng::Object* row = Row();
    PartOf<ProcessButtonGirlEvolutionPart>(ui()).GirlEvolutionAskPopup(row, 11);
    // The result of the check is read only after this wait, so a box, window or question may take
    // up to 0.3 seconds to appear.
    advance(0.3f);
    EXPECT_EQ(BoxText(), c.box);
    EXPECT_EQ(PartOf<ProcessButtonGirlEvolutionPart>(ui()).girlevolutionobj.alive(), c.window);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive(), c.asks);
    EXPECT_EQ(Enabled(row), !c.asks) << "only the question disables the row's button";
    row->destroy();
  }
}

// The game manager's list is the growth rules' list of the live player, strongest first.
TEST_F(GirlEvolution, TheGameManagerListsTheOwnedGirlsByPower) {
  Girl(11, 6, 1);
  Girl(12, 6, 5);
  const std::vector<playerinfo::GirlPowerSort> list = PartOf<GameManagerGirlsPart>(game()).GetGirlPowerList();
  ASSERT_EQ(list.size(), ::Player(game()).inventory_memory.size());
  // Equal powers are allowed next to each other. The comparison with the rules below looks at
  // powers only too, so the order among equally strong girls is left open.
  for (size_t i = 1; i < list.size(); ++i) EXPECT_GE(list[i - 1].girlPower, list[i].girlPower);
  const std::vector<playerinfo::GirlPowerSort> rules = girl_growth::GirlPowerList(::Player(game()));
  ASSERT_EQ(rules.size(), list.size());
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].girlPower, rules[i].girlPower);
}

TEST_F(GirlEvolution, AFailedEvolutionGivesTheRowItsButtonBack) {
  Girl(11, 5, 5);
  eng::Object* row = Row();
  PartOf<ProcessButtonGirlEvolutionPart>(ui()).GirlEvolutionAskPopup(row, 11);
  ASSERT_FALSE(Enabled(row));
  // The reply names the girl by index 11 and says nothing of the row, so the popup has to remember
  // the row it was given. The button is checked without a step, so it must come back while the
  // reply is handled.
  test_support::ReceiveDataHeader(game(), "27,False,11,2");
  EXPECT_TRUE(Enabled(row));
}

TEST_F(GirlEvolution, AwakeningOffersOnlyFreeGirlsOfTheSameGradeAndLevel) {
  Girl(11, 6, 5);  // the base
  Girl(12, 6, 5);  // a candidate
  Girl(13, 6, 5, "1");  // locked
  Girl(14, 6, 5);  // in a team
  Girl(15, 6, 5);  // studying
  Girl(16, 6, 4);  // another level
  Girl(17, 5, 5);  // another grade
  // Girls 14 and 15 match the base in grade and level, so only the team slot and the study room
  // can keep them out. Each of the other refused girls likewise differs from the candidate in a
  // single point.
  Player().Data_int[Int::girlslot1] = 14;
  Studying(15);
  PartOf<ProcessButtonGirlEvolutionPart>(ui()).GirlEvolutionAskPopup(nullptr, 11);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Candidates(), std::vector<std::string>{"girlevolutionchoice(int32 12)"});
  EXPECT_EQ(WindowLabel("UpgradeItem/Value/Value"), "0");
  // Taken before the first, refused attempt. If that attempt had sent anything, the comparison at
  // the end would find a second request.
  const size_t before = RequestCount();
  PartOf<ProcessButtonGirlEvolutionPart>(ui()).CheckGirlEvolution();
  step();
  EXPECT_EQ(BoxText(), "PB_TEXT_SELECTGIRLAWAKEN");
  CloseBox();
  PartOf<ProcessButtonGirlEvolutionPart>(ui()).girlevolutionchoice(12);
  EXPECT_EQ(Candidates(), std::vector<std::string>{"girlevolutionchoice(int32 12) chosen"});
  EXPECT_EQ(WindowLabel("UpgradeItem/Value/Value"), "900");
  PartOf<ProcessButtonGirlEvolutionPart>(ui()).girlevolutionchoice(12);
  EXPECT_EQ(WindowLabel("UpgradeItem/Value/Value"), "0") << "a second tap unchooses";
  PartOf<ProcessButtonGirlEvolutionPart>(ui()).girlevolutionchoice(12);
  PartOf<ProcessButtonGirlEvolutionPart>(ui()).CheckGirlEvolution();
  // The base girl's index 11 comes first and the chosen girl's index 12 after it.
  EXPECT_EQ(SentData(kEvolution, before), std::vector<std::string>{"3,11,12"});
}

TEST_F(GirlEvolution, UpgradeStopsAtTheTopLevelAndPricesEachMaterial) {
  Girl(20, 5, 2);  // the base, grade 5 at level 2
  for (int32_t index = 21; index <= 25; ++index) Girl(index, 5, 1);
  Girl(26, 5, 1, "1");  // locked
  Girl(27, 5, 2);  // not at level 1
  Girl(28, 4, 1);  // another girl
  PartOf<ProcessButtonGirlEvolutionPart>(ui()).GirlUpgradePopup(nullptr, 20);
  ASSERT_NE(Window(), nullptr);
  // Only 21 to 25 qualify: the same girl as the base, at level 1 and not locked. The base herself
  // is not offered either.
  EXPECT_EQ(Candidates().size(), 5u);
  for (int32_t index = 21; index <= 24; ++index) PartOf<ProcessButtonGirlEvolutionPart>(ui()).GirlUpgradeChoice(index);
  // Each level 1 material adds one level, so a base at level 2 has room for 5 - 2 = 3. The fourth
  // tap is ignored and does not push out an earlier choice.
  EXPECT_EQ(GirlsStateOf(ui()).girlUpgradeList, (std::vector<int32_t>{21, 22, 23})) << "the fourth choice passes level 5";
  // Grade 5 takes the second price, 2,000 for each material, so three cost 6,000. The preview
  // shows the level she would reach, 2 + 3 = 5.
  EXPECT_EQ(WindowLabel("UpgradeItem/Value/Value"), "6,000");
  eng::Object* preview = Window()->find("choiceScroll/Grid")->child(0);
  EXPECT_EQ(preview->find<eng::ui::Label>("Name/Class")->text(), "+5");
  // A second tap takes a material out, even from the middle, and the others keep their order: 21
  // and 23 remain, for 2 x 2,000 = 4,000.
  PartOf<ProcessButtonGirlEvolutionPart>(ui()).GirlUpgradeChoice(22);
  EXPECT_EQ(GirlsStateOf(ui()).girlUpgradeList, (std::vector<int32_t>{21, 23}));
  EXPECT_EQ(WindowLabel("UpgradeItem/Value/Value"), "4,000");
  const size_t before = RequestCount();
  PartOf<ProcessButtonGirlUpgradePart>(ui()).SendPacketUpgradeGirl();
  EXPECT_EQ(SentTotalpackets(before), std::vector<std::string>{"29,20,2,21#23#"});
  // The choices are dropped as soon as the request is sent, without waiting for the reply, so the
  // same materials cannot go out twice.
  EXPECT_TRUE(GirlsStateOf(ui()).girlUpgradeList.empty());
  // Replies rebuild the window until the base reaches level 5.
  Girl(20, 5, 4);
  // The window is rebuilt from the inventory record, so the new level has to be in place before
  // this call. At level 4 there is still room for a material and the window stays; at level 5 it
  // closes and the remembered base index returns to 0.
  PartOf<ProcessButtonGirlUpgradePart>(ui()).UpdateGirlUpgrade(true);
  EXPECT_TRUE(PartOf<ProcessButtonGirlEvolutionPart>(ui()).girlevolutionobj.alive());
  Girl(20, 5, 5);
  PartOf<ProcessButtonGirlUpgradePart>(ui()).UpdateGirlUpgrade(true);
  EXPECT_FALSE(PartOf<ProcessButtonGirlEvolutionPart>(ui()).girlevolutionobj.alive());
  EXPECT_EQ(PartOf<ProcessButtonGirlEvolutionPart>(ui()).girlevolutionOrgIndex, 0);
}

TEST_F(GirlEvolution, EachReplyKindGoesWhereItBelongs) {
  Girl(11, 6, 5);
  // `result` stands for the girl's result screen and `rewards` for the reward popup. The number
  // after the index picks between them: 3 opens the result and 4 the rewards, while the unknown 9
  // opens neither.
  struct Case {
    std::string header;
    bool result, rewards;
    std::vector<std::string> seams;
  } cases[] = {
      {"27,True,5001,1", false, false, {}},  // an item's evolution: the item screens' own
      {"27,True,11,3", true, false, {}},
      {"27,True,0,4,2_100&1_5", false, true, {}},
      {"27,True,x,2", false, false, {}},  // no girl index: nothing opens
      {"27,True,11,9", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    // A new observer for each case keeps the calls noted in one reply out of the next one's
    // comparison.
    test_support::SeamObserver seams;
    test_support::ReceiveDataHeader(game(), c.header);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.alive(), c.result);
    EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.alive(), c.rewards);
    EXPECT_EQ(seams.Starting("ProcessButton::after"), c.seams);
    // Whatever the reply opened is removed here, otherwise the next case would find it still alive
    // and mistake it for its own.
    for (auto* open : {PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.get(), PartOf<ProcessButtonScreensPart>(ui()).TempPopupObj.get()}) {
      if (open != nullptr) open->destroy();
    }
    step();
  }
}

TEST_F(GirlEvolution, AnItemEvolutionClosesTheItemUpgradeWindow) {
  test_support::SeamObserver seams;
  // A bare object is enough, because the test only asks whether the reply destroys whatever
  // itemupgradeobj points to.
  eng::Object& window = world().create("ItemUpgradeWindow");
  PartOf<ProcessButtonScreensPart>(ui()).itemupgradeobj = &window;
  test_support::ReceiveDataHeader(game(), "27,True,5001,1");
  step();
  EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).itemupgradeobj.alive());
  EXPECT_TRUE(seams.Starting("ProcessButton::afterevolution").empty());
  // Without an open window the reply only refreshes the tutorial effect.
  test_support::ReceiveDataHeader(game(), "27,True,5001,1");
  step();
  EXPECT_TRUE(seams.Starting("ProcessButton::afterevolution").empty());
}

TEST_F(GirlEvolution, TheResultNeedsTwoTapsEveryTime) {
  Girl(11, 6, 5);
  // The second round proves that the skip is remembered per result. If the first tap's mark
  // outlived the screen, the next result would close on its first tap.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    test_support::ReceiveDataHeader(game(), "27,True,11,2");
    eng::Object* result = PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.get();
    ASSERT_NE(result, nullptr);
    // The back key is off for as long as the result is up and returns only with the closing tap,
    // so the key cannot leave the screen halfway.
    EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
    PartOf<ProcessButtonGirlEvolutionPart>(ui()).CloseGirlEvolveResult();
    EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.alive()) << "the first tap only skips";
    EXPECT_FALSE(result->find("Glow")->active_self());
    PartOf<ProcessButtonGirlEvolutionPart>(ui()).CloseGirlEvolveResult();
    EXPECT_FALSE(PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.alive());
    EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
    step();
  }
}

}  // namespace

namespace {

// Against the local server: girl 1001 evolves after Yes, and the reply shows her result.
TEST_F(GirlEvolution, AnEvolutionRunsThroughTheServer) {
  // 1001 is her inventory index. Her id is 4, so she has grade 4, and at level 5 she passes the
  // level check and reaches the question.
  Girl(1001, 4, 5);
  // Lets the requests of the start finish first, so that their replies do not mix with the
  // evolution's.
  SettleRequests();
  PartOf<ProcessButtonGirlEvolutionPart>(ui()).GirlEvolutionAskPopup(nullptr, 1001);
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.alive(); }));
  PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get()->find<eng::ui::Button>("Yes")->on_click().run();
  // The reply comes from the server in its own time, so the test runs the stage until the screen
  // exists instead of stepping a fixed number of times.
  ASSERT_TRUE(run_until([&] { return PartOf<ProcessButtonScreensPart>(ui()).SearchChoice_Girldetail.alive(); }));
  EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
}

}  // namespace
