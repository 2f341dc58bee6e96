/*
 * Drives the legend dungeon pane through whole rounds: a test gives the player girls, opens a
 * dungeon type, then clicks or calls handlers, moves the time on and checks labels, visible
 * objects, sounds and the requests sent. The battle object, the player data and the stored attack
 * lists are shared, so records pushed from the server change the same battle that a click acts on.
 * Replies are scripted before the attack that asks for them, and the pending requests are settled
 * before the end of a round is checked. Timed steps are checked shortly before and after they fall
 * due.
 */
#include <gtest/gtest.h>

#include "game/worldmap/process_button_legend_dungeon_part.h"
#include "tests/battle_boss/legend_stage.h"

namespace {

using namespace legend_test;

TEST_F(LegendDungeonTest, EntryAdmitsByGroupAndGradeOrdersByPowerAndAsksForTheRank) {
  // A row gives the girl id, the unique id, grade, group, class, legendary flag, power, level and
  // skills; other tests leave off the fields they do not need. Girl 41 is refused for her group
  // and 42 for her grade although both have power 900, so admission is decided before the order by
  // power.
  Own({{40, 40, "7", "2", "0", "0", "100"},
       {41, 41, "7", "1", "0", "0", "900"},
       {42, 42, "6", "2", "0", "0", "900"},
       {44, 44, "7", "9", "0", "0", "300"}});
  Legend& b = Enter(1);
  ASSERT_EQ(b.MyTeam.girlObjects.size(), 2u) << "group 1 and grade 6 stay out of the dimension dungeon";
  EXPECT_EQ(b.MyTeam.girlObjects[0].girlID, 44) << "the stronger first";
  EXPECT_FALSE(b.MyTeam.girlObjects[0].IsDungeonBuff) << "group 9 is admitted without the bonus";
  EXPECT_EQ(b.MyTeam.girlObjects[1].girlID, 40);
  EXPECT_TRUE(b.MyTeam.girlObjects[1].IsDungeonBuff);
  EXPECT_EQ(b.MyTeam.BaseHP, Player(game()).CalcMyHP());
  EXPECT_EQ(b.MyTeam.CurHP, b.MyTeam.MaxHP);
  EXPECT_EQ(b.MyTeam.addDamage, 0) << "the fixture's statAddDamage has a zero second value";
  EXPECT_EQ(b.MyTeam.TurnIdex, 0);
  EXPECT_EQ(Sent("61,"), (std::vector<std::string>{"61,1,1,"}));
  EXPECT_EQ(Count(S::BGM_LegendGirlDungeon), 1);
  EXPECT_TRUE(Shown("OnOff2")) << "the first visit explains";
  EXPECT_TRUE(Shown("PvpMain/AttackButton"));
  EXPECT_EQ(LabelAt("PvpMain/AttackCount"), "0/15");
  EXPECT_EQ(LabelAt("PvpMain/HP/Label"), "100.00%");

  Legend& again = Enter(1);
  EXPECT_FALSE(Shown("OnOff2")) << "a second visit on the same server does not";
  EXPECT_EQ(again.MyTeam.girlObjects.size(), 2u);
}

// Type 7 takes girl 40 of group 2 and leaves out group 9, which type 1 admits, as well as group 0.
// Its cap of 10 takes the place of the 15 shown for type 1.
TEST_F(LegendDungeonTest, TrainingTypesTakeTheirGroupOnlyAndTheirOwnCap) {
  Own({{40, 40, "7", "2"}, {44, 44, "7", "9"}, {45, 45, "7", "0"}});
  Legend& b = Enter(7);
  ASSERT_EQ(b.MyTeam.girlObjects.size(), 1u);
  EXPECT_EQ(b.MyTeam.girlObjects[0].girlID, 40);
  EXPECT_FALSE(b.MyTeam.girlObjects[0].IsDungeonBuff) << "in training only girls 170 to 172 get the bonus";
  EXPECT_TRUE(Shown("OnOff3"));
  EXPECT_EQ(LabelAt("PvpMain/AttackCount"), "0/10") << "the training cap is the second value";
  // The pointer is checked first so that the next expectation speaks of a hidden store and not of
  // an absent one.
  ASSERT_NE(Field("ItemStore"), nullptr);
  EXPECT_FALSE(Shown("ItemStore"));
  ASSERT_NE(Field("EventStore/Grid/Product4"), nullptr) << "four store products";
  EXPECT_FLOAT_EQ(Field("PvpMain/Girl")->scale().x, 0.35f) << "the training pane's girl stands smaller";
}

TEST_F(LegendDungeonTest, TheDungeonPointRewardOpensAfterHalfASecondAndItsBackHidesIt) {
  // The four entries carry the same text, so the label does not depend on which of them is picked.
  TextManager::Instance().stringTable["BTF_TEXT_0017"] = {"+{0} points", "+{0} points", "+{0} points", "+{0} points"};
  Own({{40, 40, "7", "2"}});
  Enter(1);
  // Entry plays sounds of its own; clearing them leaves only those that follow the reply.
  ClearSounds();
  ASSERT_EQ(test_support::ReceiveDataST(game(), "119,21,0#42#30"), ReplyBodyResult::completed);
  EXPECT_EQ(LabelAt("GetWindow/addpoint"), "+30 points");
  EXPECT_EQ(LabelAt("GetWindow/itemslot_items2/desc"), "30");
  // Two steps of 0.3 s enclose the half second: at 0.3 s the window is still hidden, at 0.6 s it
  // is open.
  advance(0.3f);
  EXPECT_FALSE(Shown("GetWindow"));
  advance(0.3f);
  EXPECT_TRUE(Shown("GetWindow"));
  EXPECT_EQ(Count(S::SE_RewardPopup), 1);
  click("UI Root/base/LegendDungeonPvp/GetWindow/Back");
  step(1);
  EXPECT_FALSE(Shown("GetWindow"));
}

TEST_F(LegendDungeonTest, TheClassTypeAdmitsByClassAndGivesOneAttack) {
  Own({{50, 50, "7", "1", "5"}, {51, 51, "7", "1", "6", "1"}, {52, 52, "7", "3", "7"}});
  // A list entry is a unique id and the attacks used, joined by an underscore, with stars between
  // entries. Girl 51 is listed with 0 and may still attack, while 52 with 1 has spent the single
  // attack this type allows. Girl 50 of class 5 is not admitted.
  Legend& b = Enter(4, UserData("51_0*52_1"));
  ASSERT_EQ(b.MyTeam.girlObjects.size(), 2u);
  for (const auto& g : b.MyTeam.girlObjects) {
    EXPECT_EQ(g.IsDungeonBuff, g.girlID == 51) << g.girlID;
    EXPECT_EQ(g.isAttackEnd, g.girlID == 52) << g.girlID;
    EXPECT_FALSE(g.isAttacked) << "the Total rule never marks a girl as attacked";
  }
  EXPECT_EQ(Sent("310,"), (std::vector<std::string>{"310,4,1,"}));
  EXPECT_FALSE(b.MyTeam.IsEndTurnTotal()) << "girl 51 is listed with count 0 and keeps her attack";
  Records(true, UserData("51_1*52_1"), "0#1000#1000");
  EXPECT_TRUE(b.MyTeam.IsEndTurnTotal());
  // Off-screen the same counts are held against each girl's level.
  PartOf<ProcessButtonLegendDungeonPart>(ui()).legenddungeonUserInfo[4] = UserData("51_1*52_1");
  EXPECT_TRUE(b.IsEndTurn(4, true));
  // Only the inventory changes; the stored list still says 51_1. The different answer shows that
  // the off-screen check reads the level again on each call: one attack used out of two leaves
  // one.
  Player(game()).inventory_memory[51].set(Mem::level, "2");
  EXPECT_FALSE(b.IsEndTurn(4, true)) << "level 2 allows two attacks off-screen";
}

TEST_F(LegendDungeonTest, AHitIsReportedAfterTheWindUpAndTheReplyMovesTheTurn) {
  Own({{40, 40, "7", "2", "0", "0", "300"}, {44, 44, "7", "9", "0", "0", "100", "3"}});
  Legend& b = Enter(1);
  ASSERT_EQ(b.MyTeam.GetMyTurn().girlID, 40);
  // The success reply brings two records. Record 54 holds the attack list, where girl 40 has now
  // used one and so the turn passes to girl 44. Record 55 holds monster index, HP and maximum, so
  // 900 of 1000 becomes 90.00%.
  Reply(60, "40,True,60,1", {"54,," + UserData("40_1"), "55,,0#900#1000"});
  b.OnClickAttack(1, false);
  EXPECT_TRUE(b.IsPlayAttack);
  EXPECT_FALSE(Shown("PvpMain/AttackButton"));
  EXPECT_FALSE(Enabled("Button"));
  advance(0.5f);
  EXPECT_TRUE(Sent("60,").empty()) << "the hit lands 0.7 s after the click";
  advance(0.4f);
  const std::vector<std::string> reports = Sent("60,");
  ASSERT_EQ(reports.size(), 1u);
  ASSERT_FALSE(Number("PvpMain/Damage").empty());
  // The damage is read back from the label, so the report has to carry the number the player saw.
  // The last field is the chain count, 0 after a hit that was not critical.
  EXPECT_EQ(reports[0], "60,1,1,40*" + Number("PvpMain/Damage") + "*0");
  SettleRequests();
  step(2);
  EXPECT_FALSE(b.IsPlayAttack);
  EXPECT_EQ(b.MyTeam.GetMyTurn().girlID, 44) << "girl 40's one attack is used";
  EXPECT_EQ(Sent("61,").size(), 2u) << "the rank again after the hit";
  advance(0.4f);
  EXPECT_TRUE(Shown("PvpMain/AttackButton"));
  EXPECT_EQ(LabelAt("PvpMain/HP/Label"), "90.00%");
}

// The team starts with a chain count of 1, so this critical makes it 2 and the damage is split in
// two equal halves. Damage2 shows the half when the hit lands at 0.7 s and Damage3 repeats it
// about 0.5 s later: it is still empty at 1.15 s and filled at 1.3 s. The report carries one half
// together with the count 2.
TEST_F(LegendDungeonTest, AChainedCriticalReportsTheHalfAndShowsItTwiceHalfASecondApart) {
  Own({{40, 40, "7", "2", "0", "0", "300"}});
  Legend& b = Enter(1, UserData("", 1));
  ASSERT_EQ(b.MyTeam.teamCriCount, 1);
  random_.script = {0};  // a critical: the chain goes on to 2
  Reply(60, "40,True,60,4");
  b.OnClickAttack(1, false);
  EXPECT_EQ(b.MyTeam.teamCriCount, 2) << "the roll happens at the click";
  advance(0.75f);
  const std::vector<std::string> reports = Sent("60,");
  ASSERT_EQ(reports.size(), 1u);
  // Kept now because the second label is compared with it after more time has passed.
  const std::string shown = LabelAt("PvpMain/Damage2");
  EXPECT_EQ(reports[0], "60,1,1,40*" + Number("PvpMain/Damage2") + "*2");
  EXPECT_EQ(LabelAt("PvpMain/Damage"), "");
  EXPECT_EQ(LabelAt("PvpMain/Damage3"), "");
  advance(0.4f);
  EXPECT_EQ(LabelAt("PvpMain/Damage3"), "");
  advance(0.15f);
  EXPECT_EQ(LabelAt("PvpMain/Damage3"), shown);
}

// The team's window is 2000 + 500 = 2500, so 2499 is critical and 2500 is not. With no finish
// bonus even a draw of 0 gives 1 and not 2. Passing false asks for the monster's roll.
TEST_F(LegendDungeonTest, CriticalThresholdsWithoutAndWithTheFinishBonus) {
  Own({{40, 40, "7", "2"}});
  Legend& b = Enter(1);
  b.MyTeam.teambuff.crirate = 500;  // C = 500: the window is 2500
  struct Case {
    int32_t draw;
    int32_t expected;
  };
  for (const Case& c : std::vector<Case>{{0, 1}, {2499, 1}, {2500, 0}, {9999, 0}}) {
    random_.script = {c.draw};
    EXPECT_EQ(b.GetCritical(true), c.expected) << "F = 0, draw " << c.draw;
  }
  for (const Case& c : std::vector<Case>{{2499, 1}, {2500, 0}}) {
    random_.script = {c.draw};
    EXPECT_EQ(b.GetCritical(false), c.expected) << "the monster's fixed 2500, draw " << c.draw;
  }
}

// The bonus of 50 opens a finishing window of 50 + 100 = 150. Draws 0 to 149 give 2, draws 150 to
// 1999 give 1 and from 2000 the hit is plain.
TEST_F(LegendDungeonTest, AFinishBonusOpensTheFinishingWindowInsideTheCriticalOne) {
  using K = PlayerContentKinds::skillconditiontype;
  Own({{40, 40, "7", "2", "0", "0", "100", "1", Skill(K::finishattackspawnrate, 50)}});
  Legend& b = Enter(1);
  struct Case {
    int32_t draw;
    int32_t expected;
  };
  for (const Case& c : std::vector<Case>{{0, 2}, {149, 2}, {150, 1}, {1999, 1}, {2000, 0}}) {
    random_.script = {c.draw};
    EXPECT_EQ(b.GetCritical(true), c.expected) << "F = 50, draw " << c.draw;
  }
  random_.script = {100};
  b.ExcuteAttack(false);
  EXPECT_EQ(b.MyTeam.teamCriCount, 1000) << "a finishing hit";
  // Only the count set by the roll matters here, so the routines are stopped before the hit can
  // land and be reported.
  b.stop_all_routines();
}

// The limit is 2 for one girl id and one kind of team buff. Three copies with the same kind and
// equal power have levels 3, 1 and 2, so the one at level 1, unique id 42, is dropped. In the
// second part copy 41 holds two kinds and uses up both counts alone, which leaves no room for copy
// 42.
TEST_F(LegendDungeonTest, TheTeamBuffLimitCountsPerGirlIdAndKind) {
  using K = PlayerContentKinds::skillconditiontype;
  const std::string rich = Skill(K::teambuff_richrate, 10), sexy = Skill(K::teambuff_sexyrate, 10);
  // girlSkillLimitCount is 2: three copies of girl 40 with one kind, the weakest goes.
  Own({{40, 41, "7", "2", "0", "0", "100", "3", rich},
       {40, 42, "7", "2", "0", "0", "100", "1", rich},
       {40, 43, "7", "2", "0", "0", "100", "2", rich}});
  Legend& b = Enter(1);
  std::vector<int32_t> kept;
  for (const auto& g : b.MyTeam.girlObjects) kept.push_back(g.girlUniqueID);
  EXPECT_EQ(kept, (std::vector<int32_t>{41, 43}));
  b.OnClickExit();
  // A copy holding two kinds uses two counts: the next copy goes.
  Own({{40, 41, "7", "2", "0", "0", "100", "3", rich + "*" + sexy}, {40, 42, "7", "2", "0", "0", "100", "1", rich}});
  Legend& c = Enter(1);
  kept.clear();
  for (const auto& g : c.MyTeam.girlObjects) kept.push_back(g.girlUniqueID);
  EXPECT_EQ(kept, (std::vector<int32_t>{41}));
}

TEST_F(LegendDungeonTest, FailureAndSilenceBothEndTheRound) {
  Own({{40, 40, "7", "2"}});
  Legend& b = Enter(1);
  Reply(60, "40,False,60");
  b.OnClickAttack(1, false);
  advance(0.8f);
  SettleRequests();
  step(2);
  EXPECT_FALSE(b.IsPlayAttack) << "a refused report ends the round";
  EXPECT_TRUE(Shown("PvpMain/AttackButton"));

  // From here requests get no answer, so only the wait itself can end the round. It is checked
  // from both sides: about 0.25 s before kReplyWait has passed since the click the round still
  // runs, and 1.5 s later it is over and a warning is logged.
  NeverAnswer();
  b.OnClickAttack(1, false);
  advance(0.75f);
  ASSERT_EQ(Sent("60,").size(), 2u);
  advance(Legend::kReplyWait - 1.0f);
  EXPECT_TRUE(b.IsPlayAttack);
  advance(1.5f);
  EXPECT_FALSE(b.IsPlayAttack) << "no reply in time ends it too";
  EXPECT_TRUE(Shown("PvpMain/AttackButton"));
  EXPECT_TRUE(logged(eng::LogLevel::warning, "had no reply"));
}

// The cap of 15 is counted in pieces between the stars. Fourteen entries that each end in a star
// leave an empty fifteenth piece, so the list counts as full and girl 116, who is not in it, is
// turned away at the click: no round starts and no report follows.
TEST_F(LegendDungeonTest, FifteenListedGirlsKeepANewGirlOut) {
  Own({{40, 116, "7", "2"}});
  std::string list;
  for (int uid = 101; uid <= 114; ++uid) list += std::to_string(uid) + "_1*";
  Legend& b = Enter(1, UserData(list));  // 14 girls and a trailing piece
  b.OnClickAttack(1, false);
  EXPECT_FALSE(b.IsPlayAttack);
  EXPECT_TRUE(Shown("PvpMain/AttackButton"));
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(), nullptr) << "the list-limit message";
  advance(1.0f);
  EXPECT_TRUE(Sent("60,").empty());
}

TEST_F(LegendDungeonTest, TheMonsterIndexMovesOnWithItsVoicesAndTheFinalOneHidesTheHp) {
  Own({{40, 40, "7", "2"}});
  // The data string is monster index, current HP and maximum HP. Index 2 with 0 HP means the last
  // monster is dead, so the HP bar and the attack button are hidden and no comment is scheduled.
  Legend& b = Enter(1, UserData(""), "2#0#1000");
  EXPECT_EQ(b.CurSettingMonster, 2);
  EXPECT_FALSE(Shown("PvpMain/target/Cat2")) << "all monsters dead: no picture";
  EXPECT_FALSE(b.is_invoking("UpdateBossComment"));
  EXPECT_FALSE(Shown("PvpMain/HP"));
  EXPECT_EQ(LabelAt("PvpMain/HP/Label"), "0.00%");
  EXPECT_FALSE(Shown("PvpMain/AttackButton"));

  b.OnClickExit();
  Legend& c = Enter(1, UserData(""), "0#1000#1000");
  EXPECT_EQ(c.CurSettingMonster, 0);
  EXPECT_TRUE(c.is_invoking("UpdateBossComment"));
  EXPECT_EQ(Count(S::Voice_BWolfComment), 1);
  // The index goes from 0 to 1, which starts a timed change: the death voice plays at once and the
  // pending comment is cancelled. By 0.6 s the check index and the HP label have followed, and by
  // 1.2 s the new monster has spoken and its comments are scheduled again.
  Records(false, UserData(""), "1#500#1000");
  EXPECT_EQ(Count(S::Voice_BWolfOnDeath), 1);
  EXPECT_EQ(c.CurSettingMonster, 1);
  EXPECT_FALSE(c.is_invoking("UpdateBossComment")) << "the change cancels the pending comment";
  advance(0.6f);
  EXPECT_EQ(c.OnKillCheckMonsterIndex, 1);
  EXPECT_EQ(LabelAt("PvpMain/HP/Label"), "50.00%");
  advance(0.6f);
  EXPECT_EQ(Count(S::Voice_SBWolfComment), 1);
  EXPECT_TRUE(c.is_invoking("UpdateBossComment"));
  Records(false, UserData(""), "1#250#1000");
  EXPECT_EQ(Count(S::Voice_BWolfOnDeath), 1) << "the same index only refreshes";
  EXPECT_EQ(LabelAt("PvpMain/HP/Label"), "25.00%");
  // 1 of 800 is 0.125 percent, which lies exactly between 0.12 and 0.13.
  Records(false, UserData(""), "1#1#800");
  EXPECT_EQ(LabelAt("PvpMain/HP/Label"), "0.13%") << "the half rounds up";
  // A maximum of zero would be a division by zero, so label and bar each have a fixed result:
  // 100.00% in the text and an empty bar.
  Records(false, UserData(""), "1#250#0");
  EXPECT_EQ(LabelAt("PvpMain/HP/Label"), "100.00%") << "a zero maximum clamps";
  auto* bar = Field("PvpMain/HP/Gage")->get<eng::ui::ProgressBar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->value(), 0.0f) << "and fills nothing instead of dividing by it";
}

// Auto play starts an attack by itself on the next frame. The reply then lists girl 40 with her
// one attack used, so the flag is cleared, the label goes back to off, and no second report
// follows in the next second.
TEST_F(LegendDungeonTest, AutoPlayStopsAtTheEndOfTurn) {
  Own({{40, 40, "7", "2"}});
  Legend& b = Enter(1);
  b.OnClickAuto(false);
  EXPECT_TRUE(b.bAutoPlay);
  EXPECT_EQ(LabelAt("PvpMain/ButtonAuto/AutoText"), "auto on");
  Reply(60, "40,True,60,1", {"54,," + UserData("40_1"), "55,,0#900#1000"});
  step(1);
  EXPECT_TRUE(b.IsPlayAttack) << "auto play starts the attack";
  advance(0.8f);
  SettleRequests();
  step(2);
  EXPECT_FALSE(b.bAutoPlay) << "her only attack is used";
  EXPECT_EQ(LabelAt("PvpMain/ButtonAuto/AutoText"), "auto off");
  advance(1.0f);
  EXPECT_EQ(Sent("60,").size(), 1u);
  EXPECT_FALSE(Shown("PvpMain/AttackButton"));
  b.OnClickAuto(false);
  EXPECT_FALSE(b.bAutoPlay) << "no attack left: the switch does nothing";
}

TEST_F(LegendDungeonTest, TheTotalVariantReadsItsOwnAutoFlag) {
  Own({{51, 51, "7", "1", "6"}, {52, 52, "7", "1", "6"}});
  Legend& b = Enter(4);
  // Sets only the normal flag and then refreshes the Total buttons, which have to follow
  // bAutoPlayTotal alone.
  b.bAutoPlay = true;
  b.UpdateAttackAble(true);
  EXPECT_TRUE(Shown("PvpMain/AttackButton")) << "the normal flag no longer hides the Total buttons";
  b.bAutoPlay = false;
  b.bAutoPlayTotal = true;
  b.UpdateAttackAble(true);
  EXPECT_FALSE(Shown("PvpMain/AttackButton"));
  const int32_t turn = b.MyTeam.TurnIdex;
  // The scroll view is passed as the tapped item; the turn follows the index 1 given beside it.
  eng::Object* item = Field("PvpMain/ScrollView");
  ASSERT_NE(item, nullptr);
  b.OnClickGirlPortrait(*item, 1);
  EXPECT_EQ(b.MyTeam.TurnIdex, turn) << "the portrait ignores taps while Total auto play runs";
  b.bAutoPlayTotal = false;
  b.OnClickGirlPortrait(*item, 1);
  EXPECT_EQ(b.MyTeam.TurnIdex, 1);
}

TEST_F(LegendDungeonTest, EnteringTheTotalWithEveryAttackUsedHidesTheAttackButton) {
  // At level 10 the normal allowance would leave each girl attacks; the Total one gives one.
  Own({{51, 51, "7", "1", "6", "0", "100", "10"}, {52, 52, "7", "1", "6", "0", "100", "10"}});
  Legend& b = Enter(4, UserData("51_1*52_1"));
  // The value is -1 while no monster is set, so 0 proves that the dungeon data was applied on
  // entry and that the hidden button follows from the used attacks.
  EXPECT_EQ(b.CurSettingMonster, 0);
  EXPECT_FALSE(Shown("PvpMain/AttackButton")) << "the first dungeon data reads the Total allowance";
}

TEST_F(LegendDungeonTest, LeavingMidRoundStopsTheHit) {
  Own({{40, 40, "7", "2"}});
  Legend& b = Enter(1);
  b.OnClickAttack(1, false);
  // Leaves at 0.3 s, between the click and the moment 0.7 s later when the hit would land and be
  // reported. The 2 s that follow the exit run well past that moment.
  advance(0.3f);
  b.OnClickExit();
  step(1);
  EXPECT_FALSE(b.DungeonObj.alive());
  EXPECT_FALSE(b.IsPlayAttack);
  EXPECT_EQ(b.CurSettingMonster, -1);
  advance(2.0f);
  EXPECT_TRUE(Sent("60,").empty()) << "no report from a closed pane";
  EXPECT_FALSE(b.is_invoking("UpdateBossComment"));
}

// The start reply's records come before the battle opens, and later ones may find it closed:
// either way they are stored and nothing is said to be missing.
TEST_F(LegendDungeonTest, RecordsWithoutAnOpenBattleAreStoredQuietly) {
  Own({{40, 40, "7", "2"}});
  // Takes the log position to start from, so each phase is judged only by the lines written after
  // it. The position has to be renewed before the next phase.
  const auto quiet = [&](size_t from) {
    for (size_t i = from; i < log_lines().size(); ++i) {
      EXPECT_EQ(log_lines()[i].text.find("is missing"), std::string::npos) << log_lines()[i].text;
    }
  };
  size_t from = log_lines().size();
  Legend& b = Enter(1, UserData(""), "0#1000#1000");
  quiet(from);
  EXPECT_TRUE(b.DungeonObj.alive());
  EXPECT_EQ(Player(game()).LegendDungeonData, "0#1000#1000");
  b.OnClickExit();
  step(1);
  ASSERT_FALSE(b.DungeonObj.alive());
  from = log_lines().size();
  Records(false, UserData(""), "0#800#1000");
  quiet(from);
  EXPECT_EQ(Player(game()).LegendDungeonData, "0#800#1000");
}

TEST_F(LegendDungeonTest, TheCountDownRunsToTheCloseAndStopsAtZero) {
  playerinfo& p = Player(game());
  p.LegendEventData = {"", "1*2026-12-20*00:00*23:00*2026-12-28*0:00*23:59"};
  const int64_t close = devicetime::FromCivil(2026, 12, 28, 23, 59);
  // 26 hours, 3 minutes and 4 seconds before the close. The opening hour is 0:00 on the closing
  // day, so this moment still falls on the day before.
  int64_t now = close - (((24 + 2) * 60 + 3) * 60 + 4);
  // The clock reads the local variable by reference, so assigning to now moves the time without
  // setting a new source.
  devicetime::SetSource([&now] { return now; });
  Own({{40, 40, "7", "2"}});
  Enter(1);
  // 26 hours before the close lie before the open of that day: the opening count-down.
  EXPECT_EQ(LabelAt("time").rfind("opens in", 0), 0u);
  now = close - 4;
  advance(1.0f);
  EXPECT_EQ(LabelAt("time"), "ends in 00:00:04");
  now = close + 10;
  advance(1.0f);
  EXPECT_EQ(LabelAt("time"), "opens in 00:00:00") << "after the close the span stops at zero";
  // An hour of 48:00 counts from the start of the day, so it means midnight two days on. At
  // 21:56:56 on the first day 2:03:04 are left of that day and 24 hours follow, giving 26:03:04:
  // the hours are not wrapped at 24. The first date is unreadable here, yet the count-down comes
  // out right from the last three fields.
  p.LegendEventData = {"", "1*x*0:00*1:00*2026-12-26*0:00*48:00"};
  now = devicetime::FromCivil(2026, 12, 26, 21, 56, 56);
  advance(1.0f);
  EXPECT_EQ(LabelAt("time"), "ends in 26:03:04");
  // The source refers to a local variable and has to be removed before the test returns, or a
  // later reading of the time would use a dead reference.
  devicetime::SetSource(nullptr);
}

// Asks about the end of turn without opening a pane, from the stored list and the inventory. Girl
// 40 is legendary at level 2: type 2 still leaves her attacks after two, while training type 8
// goes by her level and counts her as done. Fifteen listed ids reach the cap even though the
// player owns none of them.
TEST_F(LegendDungeonTest, OffScreenChecksFollowTheListTheCapAndTheInventory) {
  Own({{40, 40, "7", "3", "0", "1", "100", "2"}, {44, 44, "7", "9"}});
  Legend& b = *Legend::Instance.get();
  auto& stored = PartOf<ProcessButtonLegendDungeonPart>(ui()).legenddungeonUserInfo;
  struct Case {
    const char* name;
    int32_t type;
    std::string list;
    bool end;
  };
  std::string fifteen;
  for (int uid = 101; uid <= 115; ++uid) fifteen += std::to_string(uid) + "_1*";
  const std::vector<Case> cases = {
      {"empty list, girls left", 2, "", false},
      {"legendary level 2 with 2 attacks in dark", 2, "40_2*44_1", false},
      {"the same in dark training", 8, "40_2*44_1", true},
      {"cap reached by girls no longer owned", 2, fifteen, true},
      {"an unlisted girl below the cap", 2, "40_5", false},
  };
  for (const Case& c : cases) {
    stored[c.type] = UserData(c.list);
    EXPECT_EQ(b.IsEndTurn(c.type, false), c.end) << c.name;
    EXPECT_FALSE(b.DungeonObj.alive()) << c.name << ": nothing is opened";
  }
  EXPECT_EQ(b.MyTeamForReddot.at(Kind::Dark).girlObjects.size(), 2u);
  // The open training pane refuses group 9, but this off-screen team keeps girl 44, so both teams
  // have two girls.
  EXPECT_EQ(b.MyTeamForReddot.at(Kind::DarkTrain).girlObjects.size(), 2u) << "off-screen the group rule of the normal types";
  Player(game()).inventory_memory.clear();
  stored[2] = UserData("");
  EXPECT_TRUE(b.IsEndTurn(2, false)) << "a team without girls has no attack";
}

TEST_F(LegendDungeonTest, ThePanesButtonsReachTheirVariantsHandlers) {
  Own({{51, 51, "7", "0", "6"}});
  auto& screens = PartOf<ProcessButtonScreensPart>(ui());
  // Each variant: the explanation, the one-kill (refused before the last monster) and the
  // rank rewards with the variant's request.
  for (const int kind : {1, 4}) {
    SCOPED_TRACE(kind);
    Enter(kind);
    // The first visit has already opened the explanation; hiding it makes sure that the click is
    // what shows it.
    Field("OnOff2")->set_active(false);
    click("UI Root/base/LegendDungeonPvp/QnA");
    EXPECT_TRUE(Shown("OnOff2"));
    click("UI Root/base/LegendDungeonPvp/PvpMain/ButtonOneKill");
    ASSERT_NE(screens.messageBoxpopup.get(), nullptr) << "the one-kill waits for the last monster";
    // Removed before the next round of the loop, because a box left over from type 1 would satisfy
    // the pointer check for type 4.
    screens.messageBoxpopup.get()->destroy();
    step(1);
    click("UI Root/base/LegendDungeonPvp/Button_RankReward");
    eng::Object* window = Legend::Instance.get()->RankRewardObj.get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->find("EventServer/Solo")->active_self(), kind == 1) << "the Total window has no tabs";
    EXPECT_EQ(Sent(kind == 1 ? "61,1,2" : "310,4,2").size(), 1u);
    window->destroy();
    step(1);
    // Only the normal pane is left here. The Total pane stays open for the attack and Close clicks
    // after the loop.
    if (kind == 1) Legend::Instance.get()->OnClickExit();
  }
  Legend& total = *Legend::Instance.get();
  click("UI Root/base/LegendDungeonPvp/PvpMain/AttackButton");
  EXPECT_TRUE(total.IsPlayAttack);
  advance(0.8f);
  ASSERT_EQ(Sent("308,").size(), 1u) << "the Total report";
  // Only the start is compared, as the damage that follows the star is not fixed by the test.
  EXPECT_EQ(Sent("308,").front().rfind("308,4,1,51*", 0), 0u);
  click("UI Root/base/LegendDungeonPvp/Close");
  step(1);
  EXPECT_FALSE(total.DungeonObj.alive()) << "Close leaves";
}

// The cases share one pane, so their order matters: reply type 3 turns the attack and item buttons
// off, and type 4 then has to turn them on again.
TEST_F(LegendDungeonTest, TheReplyTypesSetTheButtons) {
  Own({{40, 40, "7", "2"}});
  Legend& b = Enter(1);
  struct Case {
    const char* type;
    bool attackShown;
    bool itemEnabled;
  };
  ui::SetActive(Field("PvpMain/AttackButton"), true);
  for (const Case& c : std::vector<Case>{{"3", false, false}, {"4", true, true}, {"9", true, true}}) {
    b.IsPlayAttack = true;
    b.OnAfterAttack(c.type, false);
    EXPECT_FALSE(b.IsPlayAttack) << c.type;
    EXPECT_EQ(Shown("PvpMain/AttackButton"), c.attackShown) << c.type;
    EXPECT_EQ(Enabled("Button"), c.itemEnabled) << c.type;
  }
}

// The opening day is set far ahead, so entry succeeds but the fight does not begin: the parts of
// the battle stay hidden, the HP label shows a dash in place of a percentage, and only the
// count-down works.
TEST_F(LegendDungeonTest, OutsideTheEntryWindowThePaneWaitsWithTheTimerRunning) {
  Player(game()).LegendEventData = {"", "1*2026-12-20*00:00*23:00*2030-12-28*0:00*23:59"};
  TextManager::Instance().stringTable["BTF_TEXT_0029"] = {"opens in {0}", "opens in {0}", "opens in {0}", "opens in {0}"};
  Own({{40, 40, "7", "2"}});
  PartOf<ProcessButtonLegendDungeonPart>(ui()).EnterLegendGirlDungeon("1", false);
  step(2);
  for (const char* hidden : {"PvpMain/AttackButton", "PvpMain/Girl", "PvpMain/Arrows", "PvpMain/ScrollView",
                             "PvpMain/MonsterName", "PvpMain/Buff", "PvpMain/ButtonAuto", "Button/Sprite",
                             "PvpMain/target/Cat2"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  EXPECT_FALSE(Enabled("Button"));
  EXPECT_EQ(LabelAt("PvpMain/HP/Label"), "-");
  EXPECT_EQ(LabelAt("time").rfind("opens in", 0), 0u) << "the count-down runs";
}

}  // namespace
