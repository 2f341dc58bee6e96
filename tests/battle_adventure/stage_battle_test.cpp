// The adventure battle on the game stage: the start reply builds the battle screen, the
// skip ends the fight, the outcome goes to the local server and its reply fills the
// result panel.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/battle/adventure/battlefield_adventure.h"
#include "game/battle/adventure/process_button_adventure_part.h"
#include "game/data/playerinfo.h"
#include "game/events/tutorial_calls.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/worldmap/process_button_adventure_sweep_part.h"
#include "support/harness/reply_entry.h"
#include "tests/support/game_stage_fixture.h"
#include "tests/support/grid_rows.h"
#include "tests/support/harness/observers.h"

namespace {

class AdventureStageTest : public GameStageFixture {
 protected:
  std::string LabelAt(const std::string& path) {
    eng::Object* o = At(path);
    eng::ui::Label* l = o != nullptr ? o->get<eng::ui::Label>() : nullptr;
    return l != nullptr ? l->text() : "<none>";
  }
  // Stage 3's battle at its first turn, or null.
  battlefieldadventure* StartToMyTurn() {
    // Feeds the start reply straight in, without a request: command 45, success, stage 3.
    test_support::ReceiveDataHeader(game(), "45,True,3");
    battlefieldadventure* battle = battlefieldadventure::instance;
    // No battle means the start was refused. Null is also returned when my turn does not come
    // within the step limit, so callers must assert on the result before using it.
    if (battle == nullptr) return nullptr;
    const bool reached = run_until([&] { return battle->battlestate == adventure::battlefieldstate::myturn; }, 1200);
    return reached ? battle : nullptr;
  }
  // Root path of the battle screen. Whether an object exists here is how the tests tell an open
  // battle from a closed one.
  static constexpr const char* kScreen = "UI Root/base/adventurePVP";
};

TEST_F(AdventureStageTest, AStartedStageFightsToItsResultPanel) {
  // Requests still under way from the login must be finished before the count is taken, or they
  // would be mixed with the fight's own.
  SettleRequests();
  const size_t before = RequestCount();
  // The stage book's enter button, answered by the local server.
  PartOf<ProcessButtonAdventurePart>(ui()).OnClickEnterAdventure("3");
  // The request carries just the stage; the screen appears only once the server's reply has come
  // back, hence the wait that follows.
  EXPECT_EQ(SentData(45, before), std::vector<std::string>{"3"});
  ASSERT_TRUE(run_until([&] { return At(kScreen) != nullptr; }, 600));
  ASSERT_NE(battlefieldadventure::instance, nullptr);
  EXPECT_EQ(LabelAt(std::string(kScreen) + "/Enemy/EnemmyCount"), "1 / 2");
  EXPECT_EQ(battlefieldadventure::instance->Enemies()[0].girlID, 1001);
  // The skip button comes two seconds into the fight.
  ASSERT_TRUE(run_until([&] { return At(std::string(kScreen) + "/Buttons/Skip")->active_self(); }, 1200));
  click(std::string(kScreen) + "/Buttons/Skip");
  ASSERT_TRUE(run_until([&] { return !SentData(46, before).empty(); }, 600));
  const std::string sent = SentData(46, before).front();
  // The rolls are not scripted here, so either result is right; what is fixed is the form, result
  // then stage.
  EXPECT_TRUE(sent == "1,3" || sent == "0,3") << sent;
  ASSERT_TRUE(run_until([&] { return At(std::string(kScreen) + "/Result2")->active_self(); }, 600));
  // The reward grid is checked after a win only, where this stage gives a single row.
  if (sent == "1,3") {
    eng::Object* grid = At(std::string(kScreen) + "/Result2/Get/Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->child_count(), 1u);
  }
  click(std::string(kScreen) + "/Result2/Exit");
  // Leaves the exit time to take the screen down before it is looked up again.
  step(2);
  EXPECT_EQ(At(kScreen), nullptr);
}

// The back key waits while the fight's field is open, and nothing of it is a seam.
TEST_F(AdventureStageTest, TheBackKeyWaitsWhileTheFieldIsOpen) {
  SettleRequests();
  // Set up before the battle starts so that seams reported while the screen is being built are
  // caught as well.
  test_support::SeamObserver seams;
  ASSERT_NE(StartToMyTurn(), nullptr);
  EXPECT_FALSE(BackKeyReachesANewButton());
  // The key must not close the fight either: the screen has to be there still.
  EXPECT_NE(At(kScreen), nullptr);
  for (const std::string& s : seams.seams()) {
    EXPECT_EQ(s.find("PVPFieldObj"), std::string::npos) << s;
    EXPECT_EQ(s.find("BackKey"), std::string::npos) << s;
  }
}

TEST_F(AdventureStageTest, AFailedStartOrAStartDuringABattleBuildsNothingNew) {
  // A refused start, with the same stage as the accepted one below, so the success flag alone
  // makes the difference.
  test_support::ReceiveDataHeader(game(), "45,False,3");
  EXPECT_EQ(At(kScreen), nullptr);
  test_support::ReceiveDataHeader(game(), "45,True,3");
  eng::Object* first = At(kScreen);
  ASSERT_NE(first, nullptr);
  test_support::ReceiveDataHeader(game(), "45,True,3");
  step();
  // The same object, not just one at the same path: a rebuilt screen would replace it and lose the
  // running fight.
  EXPECT_EQ(At(kScreen), first);
}

TEST_F(AdventureStageTest, FinishRepliesFillTheResultPanel) {
  struct Case {
    // Command 46, success, result, then the reward field. No fight is played; the reply alone has
    // to fill the panel. An empty reward field still gives a win panel, with no rows.
    const char* header;
    bool win;
    size_t rows;
    std::vector<int32_t> sounds;
  };
  const std::vector<Case> cases = {
      {"46,True,1,3#0#3#0#0#0#0", true, 1, {34}},
      {"46,True,1,", true, 0, {34}},
      {"46,False,0,", false, 0, {35}},
      {"46,True,1,1#2#3#1#5#1#7", true, 4, {34}},
  };
  RecordSounds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    test_support::ReceiveDataHeader(game(), "45,True,3");
    ASSERT_NE(At(kScreen), nullptr);
    // Drops the sounds made by the battle's start, so the comparison sees only those of the reply:
    // 34 for a win, 35 for a loss.
    ClearSounds();
    test_support::ReceiveDataHeader(game(), c.header);
    const std::string result = std::string(kScreen) + "/Result2";
    EXPECT_TRUE(At(result)->active_self());
    EXPECT_EQ(At(result + "/Win")->active_self(), c.win);
    EXPECT_EQ(At(result + "/Lose")->active_self(), !c.win);
    EXPECT_EQ(At(result + "/Get/Grid")->child_count(), c.rows);
    EXPECT_EQ(Sounds(), c.sounds);
    // The back key stays off while the result is shown and comes back with the exit. Without that
    // second half it would remain dead after the battle.
    EXPECT_FALSE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
    click(result + "/Exit");
    step(2);
    EXPECT_EQ(At(kScreen), nullptr);
    EXPECT_TRUE(PartOf<GameManagerBackKeyPart>(game()).EnableBackKey);
  }
}

TEST_F(AdventureStageTest, WithoutSlotGirlsTheStartOnlySaysSo) {
  using Int = playerinfo::ST_characterdata_int;
  playerinfo& p = Player(game());
  // All three slots have to be empty; the fight test of team HP shows that a single girl is enough
  // for a team.
  for (Int slot : {Int::girlslot1, Int::girlslot2, Int::girlslot3}) p.Data_int[slot] = 0;
  test_support::ReceiveDataHeader(game(), "45,True,3");
  EXPECT_EQ(At(kScreen), nullptr);
  EXPECT_TRUE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.alive());
}

TEST_F(AdventureStageTest, AnItemBreakerShowsItsIconCountingDown) {
  battlefieldadventure* battle = StartToMyTurn();
  ASSERT_NE(battle, nullptr);
  battle->MyTeam().teambuff.itembroken = 1;
  // The text is kind#seconds: kind 1 goes with the broken items flag, and 5 is the count the icon
  // starts from.
  battle->MyTeam().teambuff.validtime_debuff_team = "1#5";
  // One frame is enough to create the icon, and too short to take a second off, so the label still
  // reads 5.
  step();
  const std::string icon = std::string(kScreen) + "/PC/AdventureBuff/Grid/itembroken";
  ASSERT_NE(At(icon), nullptr);
  EXPECT_EQ(At(icon)->get<eng::ui::Sprite>()->sprite_name(), "IconEquipDestroy");
  EXPECT_EQ(LabelAt(icon + "/Label"), "5");
}

TEST_F(AdventureStageTest, PoisonReadsAsPlainDigitsOnMySideOnlyAndTheFillFollowsTheHp) {
  battlefieldadventure* battle = StartToMyTurn();
  ASSERT_NE(battle, nullptr);
  // Both sides get the same number, so the two labels differ by format alone: plain digits on
  // mine, a thousands comma on the enemy's.
  battle->MyTeam().teambuff.poisondamage = 12345;
  battle->EnemyTeam().teambuff.poisondamage = 12345;
  step();
  EXPECT_EQ(LabelAt(std::string(kScreen) + "/PC/Skill/DamageGreen2"), "12345");
  EXPECT_EQ(LabelAt(std::string(kScreen) + "/Enemy/Skill/DamageGreen2"), "12,345");
  battle->MyTeam().teambuff.poisondamage = 0;
  // The gauge's fill sprite follows the trailing HP: a quarter of the frame's width.
  battle->MyTeam().CurHP = battle->MyTeam().CurHP2 = battle->MyTeam().MaxHP / 4;
  step();
  eng::ui::Sprite* gra = At(std::string(kScreen) + "/PC/HP/Gra")->get<eng::ui::Sprite>();
  const float width = At(std::string(kScreen) + "/PC/HP/Metal")->get<eng::ui::Sprite>()->width();
  // The fill is measured by its height and the frame by its width, so the two are compared across.
  // The margin of 1 covers the integer division of the HP and rounding.
  EXPECT_NEAR(gra->height(), width / 4, 1.0f);
  EXPECT_FALSE(At(std::string(kScreen) + "/PC/Skill/DamageGreen2")->active_self());
}

TEST_F(AdventureStageTest, AWinIsReportedAtOnceUnlessItsStagesTutorialIsPending) {
  struct Case {
    const char* name;
    int32_t stage;
    char tutorial40;  // the step of stage 11's tutorial
    std::vector<std::string> sent;
    // True when the report is kept back: nothing is sent, the stage is remembered in the part and
    // the finish tutorial becomes the current one.
    bool held;
  };
  const std::vector<Case> cases = {
      {"a stage without a tutorial", 3, '0', {"1,3"}, false},
      {"a stage whose tutorial is pending", 11, '0', {}, true},
      {"a stage whose tutorial is done", 11, '1', {"1,11"}, false},
  };
  SettleRequests();
  // Stage 11's tutorial has one step, so a pending one holds the report until it ends.
  test_support::GridRows rows;
  rows.Fill(GameDataManager::tutorialTemplate,
            {test_support::GridRows::Row("1", GameDataManager::tutorialTemplate_::max,
                                         {{GameDataManager::tutorialTemplate_::tutorialtype, "40"}})});
  // The sorted tutorial table is built from the rows, so this has to come after they are filled
  // in.
  ASSERT_TRUE(GameDataManager::sorttutorial());
  ProcessButtonAdventurePart& part = PartOf<ProcessButtonAdventurePart>(ui());
  playerinfo& p = Player(game());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::SeamObserver seams;
    // One character per tutorial type, '1' for done. With the rest done, only position 40, the
    // type given to the row above, decides the outcome.
    std::string steps(60, '1');
    steps[40] = c.tutorial40;
    p.Data_string[playerinfo::ST_characterdata_string::tutorialdata] = steps;
    // A held report leaves its stage and tutorial type behind; both are reset so that the next
    // case does not start with them.
    part.adventureIndex = 0;
    TutorialStateOf(ui()).curtutorialtype = GameDataManager::TutorialType_::none;
    const size_t before = RequestCount();
    part.ProcessAdventureFinishTutorial(c.stage, "1");
    EXPECT_EQ(SentData(46, before), c.sent);
    EXPECT_EQ(part.adventureIndex, c.held ? c.stage : 0);
    EXPECT_EQ(TutorialStateOf(ui()).curtutorialtype,
              c.held ? GameDataManager::TutorialType_::adventureStage_3_1_finish : GameDataManager::TutorialType_::none);
    // Lets the report just sent be answered before the next case takes its count.
    SettleRequests();
  }
  // A loss is never held.
  const size_t before = RequestCount();
  part.ProcessAdventureFinishTutorial(11, "0");
  EXPECT_EQ(SentData(46, before), std::vector<std::string>{"0,11"});
}

TEST_F(AdventureStageTest, SweepRepliesGoToTheStageBook) {
  auto& world = PartOf<ProcessButtonAdventureSweepPart>(ui());
  // The number after the success flag selects the result shown: 57 a single sweep, 173 the bulk
  // sweep, 175 the collection.
  test_support::ReceiveDataHeader(game(), "40,True,57,0#1#0#0#1#1");
  EXPECT_NE(world.SweepResultObj.get(), nullptr) << "the sweep's result";
  test_support::ReceiveDataHeader(game(), "40,True,173,1#0#0#0#1#");
  ASSERT_NE(world.SweepResultObj.get(), nullptr);
  // The scroll view tells the bulk result from the single one, as both are held in the same field.
  EXPECT_NE(world.SweepResultObj.get()->try_find("REwardScrollView"), nullptr) << "the bulk sweep's result";
  test_support::ReceiveDataHeader(game(), "40,True,175,&#&#&");
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr) << "the collection's result";
  // A refused sweep shows nothing new.
  world.SweepResultObj.get()->destroy();
  // The destroyed result needs a frame to go. Without it the old object could be taken for one
  // opened by the refused reply.
  step();
  test_support::ReceiveDataHeader(game(), "40,False,57,0#1#0#0#1#1");
  EXPECT_EQ(world.SweepResultObj.get(), nullptr);
}

}  // namespace
