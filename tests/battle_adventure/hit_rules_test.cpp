// The adventure's own hit rules: its critical chances, the skip's order and ending, the
// trailing gauge, and the panel and reward facts the screens draw.
#include "game/battle/adventure/adventure_panel.h"
#include <deque>

#include "tests/battle_adventure/adventure_support.h"

namespace adventure_test {
namespace {

using S = battlefieldstate;
using teambattle::CriticalRoll;

class HitRulesTest : public AdventureTest {};
// The panel functions are called directly with plain values, so this fixture needs no running
// battle.
class AdventurePanelTest : public CleanStaticsFixture {};

TEST_F(HitRulesTest, CriticalChancesOfEachSide) {
  struct Case {
    const char* name;
    bool isMe;
    // The scripted result of the one roll, drawn from 0 up to but not including 10000; a chance of
    // 2000 is therefore hit by 0 to 1999.
    int32_t draw;
    CriticalRoll roll;
    int32_t cri = 0;          // my side's critical total
    // With a total above 0, a critical draw below total + 100 becomes a finish: 50 gives 0 to 149.
    // A total of 0 gives no window at all, not one of 100.
    int32_t finish = 0;       // the attacker's finish total
    // -1 means no armed roll, 0 an armed one and 1 a used one. Only 0 raises the enemy's chance
    // from 2500 to 6000, and that roll moves it to 1 whether or not it hits.
    int32_t armedBefore = -1;
    int32_t armedAfter = -1;
    bool tutorial = false;
  };
  // The critical check comes before the finish check: with a finish total of 5000 a draw of 2000
  // lies inside the finish window but misses my 2000 chance, so it stays normal.
  const std::vector<Case> cases = {
      {"my base chance holds below 2000", true, 1999, CriticalRoll::critical},
      {"my base chance ends at 2000", true, 2000, CriticalRoll::normal},
      {"my critical total adds to the base", true, 2499, CriticalRoll::critical, 500},
      {"the enemy's chance holds below 2500", false, 2499, CriticalRoll::critical},
      {"the enemy's chance ends at 2500", false, 2500, CriticalRoll::normal},
      {"the armed roll holds below 6000 and is used up", false, 5999, CriticalRoll::critical, 0, 0, 0, 1},
      {"the armed roll ends at 6000", false, 6000, CriticalRoll::normal, 0, 0, 0, 1},
      {"a used armed roll is the plain chance again", false, 2500, CriticalRoll::normal, 0, 0, 1, 1},
      {"the tutorial makes every roll of mine a critical", true, 9999, CriticalRoll::critical, 0, 0, -1, -1, true},
      {"the tutorial makes every enemy roll a critical", false, 9999, CriticalRoll::critical, 0, 0, -1, -1, true},
      {"the tutorial still uses up an armed roll", false, 9999, CriticalRoll::critical, 0, 0, 0, 1, true},
      {"a finish below its total plus 100", true, 149, CriticalRoll::finishing, 0, 50},
      {"no finish at its total plus 100", true, 150, CriticalRoll::critical, 0, 50},
      {"no finish without a total", true, 0, CriticalRoll::critical, 0, 0},
      {"no finish above the critical chance", true, 2000, CriticalRoll::normal, 0, 5000},
      {"the enemy's finish window", false, 99, CriticalRoll::finishing, 0, 1},
  };
  Start(Stage({{"1001", "100"}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.totals.clear();
    // My total is added to the base: 2000 + 500 makes 2499 the last critical draw.
    model.Set(true, SkillKind::critical_rate, c.cri);
    // The enemy's own critical skills never count.
    model.Set(false, SkillKind::critical_rate, 5000);
    model.Set(c.isMe, SkillKind::finishattackspawnrate, c.finish);
    battle->isLastEnemy = c.armedBefore;
    host.tutorial = c.tutorial;
    rolls.script = {c.draw};
    EXPECT_EQ(battle->GetCritical(c.isMe), c.roll);
    EXPECT_EQ(battle->isLastEnemy, c.armedAfter);
    // Critical and finish are decided by the same draw. A second one would shift the later results
    // of the shared generator.
    EXPECT_EQ(rolls.draws, 1);
    rolls.draws = 0;
  }
}

TEST_F(HitRulesTest, TheSkipNeverLetsOneSideStrikeTwiceInARow) {
  struct Case {
    const char* name;
    S state;
    // True is my side, the same meaning as in the model's list of attackers.
    bool first;  // the side whose hit the skip makes first
  };
  for (const Case& c : {Case{"the enemy's hit is already applied", S::enemyturn, true},
                        Case{"my hit is already applied", S::myturn, false}}) {
    SCOPED_TRACE(c.name);
    battlefieldadventure& b = Start(Stage({{"1001", "100"}}));
    const bool mine = c.state == S::myturn;
    Team& striker = mine ? b.MyTeam() : b.EnemyTeam();
    ASSERT_TRUE(RunUntil(c.state));
    // Stops in the gap where the hit has been applied but the turn has not passed on yet. Skipping
    // there is the hard case, since starting with the current turn's side would strike twice.
    for (int i = 0; i < 400 && !striker.isAlreadyAttack; ++i) b.Frame(0.05f);
    ASSERT_TRUE(striker.isAlreadyAttack);
    // The animated hit is the last record so far, at before - 1; the skip's first two hits land at
    // before and before + 1, which is why at least two new ones are required.
    const size_t before = model.attackers.size();
    b.SetFightSkip();
    ASSERT_GT(model.attackers.size(), before + 1);
    EXPECT_EQ(model.attackers[before - 1], mine);
    EXPECT_EQ(model.attackers[before], c.first);
    EXPECT_NE(model.attackers[before + 1], c.first);
    // The skip must also clear the flag, or the side would still count as having struck.
    EXPECT_FALSE(striker.isAlreadyAttack);
    // A second press changes nothing.
    const size_t after = model.attackers.size();
    b.SetFightSkip();
    EXPECT_EQ(model.attackers.size(), after);
    battle.reset();
  }
}

// Neither side falls in these cases, so the skip stops after 1000 hits and compares HP. Mine is
// 3000: an enemy at 2999 loses, while one at 3000 or 3001 wins.
TEST_F(HitRulesTest, ASkipNobodyFinishesEndsOnTheHigherHpAndATieLoses) {
  struct Case {
    const char* hp;
    S result;
  };
  for (const Case& c : {Case{"3000", S::lose}, Case{"2999", S::win}, Case{"3001", S::lose}}) {
    SCOPED_TRACE(c.hp);
    battlefieldadventure& b = Start(Stage({{"1001", c.hp}}));
    ASSERT_TRUE(RunUntil(S::myturn));
    // Emptied so that the 1000 counted below are the skip's own hits.
    model.attackers.clear();
    b.SetFightSkip();
    EXPECT_EQ(b.battlestate, c.result);
    EXPECT_EQ(model.attackers.size(), 1000u);
    ASSERT_TRUE(RunUntil(S::none, 4));
    EXPECT_EQ(host.reports.back(), std::string(c.result == S::win ? "1" : "0") + ",12");
    battle.reset();
  }
}

TEST_F(HitRulesTest, TheSkipFightsThroughTheEnemiesLeft) {
  model.fallback[true] = Dmg(1000);
  // Cell two is a girl with a line, so the skip has to pass an arrival that would open a guide in
  // an animated fight.
  battlefieldadventure& b = Start(Stage({{"1001", "100"}, {"5", "100"}, {"1003", "100"}}, {"", "hi", ""}));
  ASSERT_TRUE(RunUntil(S::myturn));
  b.SetFightSkip();
  EXPECT_EQ(b.battlestate, S::win);
  // The arrival past the last filled cell moves the index on before it finds no HP.
  EXPECT_EQ(b.EnemyTurnIdex(), 3);
  // A girl with a line arms the enemy's raised roll, but no guide opens in a skip.
  EXPECT_EQ(b.isLastEnemy, 1);
  EXPECT_FALSE(host.guide);
  // The counter stays on the last filled cell although the index, counted from 0, has already gone
  // past it.
  EXPECT_EQ(host.log.back(), "count 3 / 3");
}

// Every draw of an animated hit, in order: the talk lines share the battle's generator
// with the rolls, so they move every later roll.
TEST_F(HitRulesTest, AnAnimatedCriticalDrawsItsRollThenItsThreeLines) {
  struct Recording final : RandomSource {
    std::vector<std::string> draws;
    std::deque<int32_t> script;
    // Notes the bounds of each request, upper end excluded, then hands out the scripted values.
    // Once they run out it returns the highest value allowed: 9999 for a critical roll, which is a
    // normal hit on either side's plain chance.
    int32_t Range(int32_t lo, int32_t hi) override {
      draws.push_back("[" + std::to_string(lo) + "," + std::to_string(hi) + ")");
      int32_t v = script.empty() ? hi - 1 : script.front();
      if (!script.empty()) script.pop_front();
      return v;
    }
  } recording;
  battle = std::make_unique<battlefieldadventure>(host, source, recording, &model);
  // This battle is built by hand to take the recording generator, so the model has to be told
  // which team is mine before the first hit.
  model.mine = &battle->MyTeam();
  ASSERT_TRUE(battle->Init(Stage({{"5", "100000"}}), 1, 100));
  RunUntil(S::myturn);
  // My roll is a critical (draw 0); the lines take draws 4, 2 and 1.
  recording.script = {0, 4, 2, 1};
  RunUntil(S::enemyturn);
  Run(0.5f);
  // The enemy's roll comes after my girl's three lines.
  EXPECT_EQ(recording.draws, (std::vector<std::string>{"[0,10000)", "[0,9)", "[0,5)", "[0,9)", "[0,10000)"}));
  EXPECT_EQ(host.talks, (std::vector<std::string>{"PC BF_ATTACK_TALK_24", "Enemy BF_ATTACK_TALK_54",
                                                   "Enemy BF_ATTACK_TALK_50"}));
  EXPECT_EQ(battle->EnemyTeam().girls[0].NudeStep, 2);
}

TEST_F(HitRulesTest, TheTrailingGaugeReachesTheHpAndRestartsOnEachChange) {
  struct Case {
    const char* name;
    float dt;
  };
  // Frames of 0.4 s step over 1.5 s exactly: the gauge must still arrive.
  for (const Case& c : {Case{"small frames", 0.02f}, Case{"frames that step over the end", 0.4f}}) {
    SCOPED_TRACE(c.name);
    battlefieldadventure& b = Start(Stage({{"1001", "100"}}));
    ASSERT_TRUE(RunUntil(S::myturn));
    Team& my = b.MyTeam();
    my.CurHP = 1500;
    // The easing lasts 1.5 s and two spare frames let it land. At 0.4 s per frame the clock goes
    // from 1.2 to 1.6, so the end is never hit exactly.
    Run(1.5f + 2 * c.dt, c.dt);
    EXPECT_EQ(my.CurHP2, 1500);
    // A second hit in the middle of the easing.
    my.CurHP = 1000;
    // Only 0.8 s of the 1.5 s pass, so the gauge is still on its way to 1000 when the target drops
    // to 500. The new easing then gets its own full 1.5 s.
    Run(0.8f, c.dt);
    my.CurHP = 500;
    EXPECT_GT(my.CurHP2, 500);
    Run(1.5f + 2 * c.dt, c.dt);
    EXPECT_EQ(my.CurHP2, 500);
    battle.reset();
  }
}

TEST_F(AdventurePanelTest, MonstersAndGirlsOnThePanel) {
  GirlObject monster;
  monster.girlID = 1001;
  // A level is set on purpose: the monster's name must still carry no plus sign.
  monster.girlLevel = 9;
  const adventure::PanelFacts m = adventure::PanelOf(monster);
  EXPECT_TRUE(m.monster);
  EXPECT_EQ(m.grade, "4");
  EXPECT_EQ(m.stats, (std::array<std::string, 3>{"0", "0", "0"}));
  EXPECT_EQ(m.name.find('+'), std::string::npos);
  EXPECT_EQ(m.picture.rfind("mopmini_0", 0), 0u);
}

TEST_F(AdventurePanelTest, ClothesOverlaysBySideKindAndStep) {
  using O = adventure::Overlays;
  struct Case {
    const char* name;
    bool mine, monster;
    const char* grade;
    int32_t step;
    // An empty outer value means the panel keeps what it is showing. An empty third member means
    // my side has no monster overlay to switch, which is different from switching it off.
    std::optional<O> overlays;
  };
  const std::vector<Case> cases = {
      {"enemy monster, step 1", false, true, "4", 1, O{false, false, false}},
      {"enemy monster, step 2", false, true, "4", 2, O{false, false, true}},
      {"enemy monster, step 3", false, true, "4", 3, O{false, false, true}},
      {"enemy girl, step 2", false, false, "3", 2, O{true, false, false}},
      {"enemy girl, step 3", false, false, "3", 3, O{true, true, false}},
      {"my girl, step 1", true, false, "3", 1, O{false, false, std::nullopt}},
      {"my girl, step 3", true, false, "3", 3, O{true, true, std::nullopt}},
      {"a grade 7 girl keeps her clothes at step 2", true, false, "7", 2, std::nullopt},
      {"a grade 7 girl keeps her clothes at step 3", false, false, "7", 3, std::nullopt},
      {"a grade 7 girl at step 1 is drawn", false, false, "7", 1, O{false, false, false}},
      {"a step outside 1 to 3 changes nothing", true, false, "3", 4, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(adventure::ClothesOverlays(c.mine, c.monster, c.grade, c.step), c.overlays);
  }
}

TEST_F(AdventurePanelTest, RewardRowsFromTheFinishField) {
  using K = adventure::RewardRowKind;
  struct Case {
    // Seven values: the first is the piece amount and the third the stage. The fourth and fifth
    // belong together, as do the sixth and seventh, and a 0 in either half of a pair drops its
    // row.
    const char* field;
    std::vector<K> rows;
    int32_t stage;
  };
  const std::vector<Case> cases = {
      {"3#0#12#0#0#0#0", {K::piece}, 12},
      {"", {}, 0},
      {"1#2#3#4#5#6#7", {K::piece, K::firstClear, K::extra, K::stone}, 3},
      {"0#0#3#4#0#0#7", {}, 3},  // an amount without a kind, a kind without an amount
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const adventure::Rewards r = adventure::ReadRewards(c.field);
    std::vector<K> kinds;
    // The kinds are gathered in the order of the rows, so the comparison checks the drawing order
    // too.
    for (const adventure::RewardRow& row : adventure::RewardRowsOf(r)) kinds.push_back(row.kind);
    EXPECT_EQ(kinds, c.rows);
    EXPECT_EQ(r.adventureid, c.stage);
  }
  const std::vector<adventure::RewardRow> piece = adventure::RewardRowsOf(adventure::ReadRewards("3#0#12#0#0#0#0"));
  ASSERT_EQ(piece.size(), 1u);
  EXPECT_EQ(piece[0].amount, 3);
  EXPECT_FALSE(piece[0].secondIcon);
}

}  // namespace
}  // namespace adventure_test
