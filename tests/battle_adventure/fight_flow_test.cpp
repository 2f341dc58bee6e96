// The adventure fight from the start reply to the report: the enemy counter, the arrival
// of each enemy, the turn order around a defeat, the intro's length and the result.
#include <algorithm>

#include "tests/battle_adventure/adventure_support.h"

namespace adventure_test {
namespace {

using S = battlefieldstate;

// Picks the enemy counter's lines out of the host's log in the order they were written, so a test
// can compare the whole run of counters at once. From "count 1 / 3", "panel Enemy 1003", "count 2
// / 3" it keeps the first and the last.
std::vector<std::string> Counts(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  // Searching backwards from position 0 can match only at the start, so a line with the word
  // further in is left out.
  std::copy_if(log.begin(), log.end(), std::back_inserter(out), [](const std::string& l) { return l.rfind("count ", 0) == 0; });
  return out;
}

class FightFlowTest : public AdventureTest {};

// The gap case shows two rules at once. Cells one, two and four hold HP, so the total is 3, yet
// the walk ends at the empty third cell: enemy four is counted but not met, and the fight is won
// at "count 2 / 3".
TEST_F(FightFlowTest, TheCounterCountsFilledCellsAndTheFightStopsAtTheFirstEmptyOne) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> enemies;
    std::vector<std::string> counts;
  };
  const std::vector<Case> cases = {
      {"one enemy", {{"1001", "100"}}, {"count 1 / 1"}},
      {"a gap after enemy two wins when enemy two falls",
       {{"1001", "100"}, {"1002", "100"}, {"", ""}, {"1004", "100"}},
       {"count 1 / 3", "count 2 / 3"}},
      {"five enemies", {{"1001", "1"}, {"1002", "1"}, {"1003", "1"}, {"1004", "1"}, {"1005", "1"}},
       {"count 1 / 5", "count 2 / 5", "count 3 / 5", "count 4 / 5", "count 5 / 5"}},
      // The start counts hp1 to hp5, an arrival 1 plus hp2 to hp5.
      {"an empty first cell", {{"1001", ""}, {"1002", "100"}, {"1003", "100"}}, {"count 1 / 2", "count 2 / 3", "count 3 / 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.log.clear();
    host.reports.clear();
    // The key is the striking side, true for mine. 1000 is above the HP of each enemy in the
    // table, so a single hit of mine fells whoever stands there.
    model.fallback[true] = Dmg(1000);
    Start(Stage(c.enemies));
    ASSERT_TRUE(RunUntil(S::none, 120));
    EXPECT_EQ(Counts(host.log), c.counts);
    // The report reads result, then stage: 1 for a win, 12 for the stage. Comparing the whole list
    // also proves it is sent once.
    EXPECT_EQ(host.reports, std::vector<std::string>{"1,12"});
  }
}

TEST_F(FightFlowTest, MyTeamHpIsTheThirdsOfTheGirlsPresentAndTheBonusCapOnePercent) {
  struct Case {
    std::vector<int32_t> ids;
    int64_t hp;
  };
  // An id of 0 is an empty slot. The roster's 3000 is split over three slots, so girls two and
  // three alone bring 2000 HP and a bonus cap of 2000 / 100 = 20.
  for (const Case& c : {Case{{1, 0, 0}, 1000}, Case{{0, 2, 3}, 2000}, Case{{1, 2, 3}, 3000}}) {
    source.team = Roster(c.ids, 3000);
    battlefieldadventure& b = Start(Stage({{"1001", "100"}}));
    EXPECT_EQ(b.MyTeam().MaxHP, c.hp);
    EXPECT_EQ(b.MyTeam().CurHP, c.hp);
    EXPECT_EQ(b.MyTeam().addDamage, c.hp / 100);
    battle.reset();
  }
}

TEST_F(FightFlowTest, MyHitThatFellsEnemyTwoOfThreeBringsEnemyThreeInToStrikeFirst) {
  model.fallback[true] = Dmg(1000);
  battlefieldadventure& b = Start(Stage({{"1001", "100"}, {"1002", "100"}, {"1003", "100"}}));
  // The index counts from 0, so 2 is the third enemy. The wait ends in the frame that moves it,
  // before the new enemy has acted.
  RunWhile([&] { return b.EnemyTurnIdex() < 2; });
  ASSERT_EQ(b.EnemyTurnIdex(), 2);  // my hit has just felled enemy two
  // The new enemy's turn begins at once, without the arrival's wait.
  EXPECT_EQ(b.battlestate, S::enemyturn);
  EXPECT_EQ(Counts(host.log).back(), "count 3 / 3");
  EXPECT_EQ(b.EnemyTurnIdex(), 2);
  // Taken before enemy three strikes: the one record added by the time my turn comes sits at this
  // position and must be the enemy's.
  const size_t hits = model.attackers.size();
  auto shown = [&] { return std::count(host.log.begin(), host.log.end(), "panel Enemy 1003"); };
  // The name panel trails the turn by about half a second: not there at 0.45 s, there at 0.55 s.
  Run(0.45f);
  EXPECT_EQ(shown(), 0);
  Run(0.1f);
  EXPECT_EQ(shown(), 1);
  ASSERT_TRUE(RunUntil(S::myturn));
  ASSERT_EQ(model.attackers.size(), hits + 1);
  EXPECT_FALSE(model.attackers[hits]);
}

TEST_F(FightFlowTest, AnEnemyFelledByItsOwnHitIsFollowedByMyTurnAfterTheArrivalWait) {
  struct Case {
    const char* name;
    std::string nextId;
    // One guide line per enemy cell; the empty first one keeps the fight's start from being held.
    // The monster case has a line for cell two as well, and it is ignored because only a girl
    // opens a guide.
    std::vector<std::string> guides;
    float wait;
    bool guide;
  };
  const std::vector<Case> cases = {
      {"a monster comes in", "1002", {"", "lines"}, 1.0f, false},
      {"a girl without a line", "5", {}, 1.0f, false},
      {"a girl with a guide line", "5", {"", "lines"}, 5.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.log.clear();
    // The enemy's reflected damage fells it; my hits do nothing.
    model.fallback[false] = Dmg(0, 1000);
    battlefieldadventure& b = Start(Stage({{"1001", "100"}, {c.nextId, "100"}}, c.guides));
    ASSERT_TRUE(RunUntil(S::enemynext));
    float waited = 0;
    while (b.battlestate != S::myturn && waited < 10) {
      b.Frame(0.05f);
      waited += 0.05f;
    }
    // The clock moves in frames of 0.05 s, so the change may be seen up to one frame off; the
    // extra 0.001 absorbs float rounding.
    EXPECT_NEAR(waited, c.wait, 0.051f);
    const bool opened = std::count(host.log.begin(), host.log.end(), "guide 5 lines slide") == 1;
    EXPECT_EQ(opened, c.guide);
    // A guide nobody closes goes by itself after 5 s.
    EXPECT_FALSE(host.guide);
    // A guided girl's arrival arms the enemy's raised critical roll (0). It is still unused here
    // because my turn comes first; the other arrivals leave it at -1.
    EXPECT_EQ(b.isLastEnemy, c.guide ? 0 : -1);
    battle.reset();
  }
}

TEST_F(FightFlowTest, TheGuideCloserEndsAnOpenGuideAfterFiveSecondsOfGameTime) {
  struct Case {
    const char* name;
    float timeScale;
    bool closedByItsButton;
    int starts;
    float closesAfter;  // real seconds; 0: the closer closes nothing
  };
  const std::vector<Case> cases = {
      {"open until the closer", 1, false, 1, 5.0f},
      {"at speed two in half the time", 2, false, 1, 2.5f},
      {"closed by its button first", 1, true, 1, 0},
      {"started again: one closer, from the last start", 1, false, 2, 5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battlefieldadventure& b = Start(Stage({{"1001", "100"}}));
    b.timeScale = c.timeScale;
    host.log.clear();
    host.guide = true;
    // A second start has to replace the running closer. Two closers side by side would log "guide
    // closed" twice.
    for (int i = 0; i < c.starts; ++i) b.Routine_EnemyGuide();
    if (c.closedByItsButton) {
      // This stops the closer but leaves the host's guide flag up, so the loop below runs its full
      // 8 s and the flag still being set shows that nothing closed it.
      b.StopEnemyGuide();
    }
    float waited = 0;
    while (host.guide && waited < 8) {
      b.Frame(0.05f);
      waited += 0.05f;
    }
    if (c.closesAfter > 0) {
      EXPECT_NEAR(waited, c.closesAfter, 0.051f);
      EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "guide closed"), 1);
    } else {
      EXPECT_TRUE(host.guide);
      EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "guide closed"), 0);
    }
    // Longer than the closer's 5 s, so a leftover closer would fire in here and be counted.
    Run(6);
    EXPECT_LE(std::count(host.log.begin(), host.log.end(), "guide closed"), 1);
    battle.reset();
  }
}

TEST_F(FightFlowTest, AGuideOnTheFirstEnemyHoldsTheStartUntilClosed) {
  battlefieldadventure& b = Start(Stage({{"5", "100"}}, {"hello"}));
  ASSERT_TRUE(RunUntil(S::start));
  EXPECT_TRUE(host.guide);
  // Twice the 5 s after which an arrival's guide goes by itself: the guide on the first enemy has
  // no such limit and waits for the player.
  Run(10);
  EXPECT_EQ(b.battlestate, S::start);
  host.guide = false;
  EXPECT_TRUE(RunUntil(S::myturn, 1.6f));
}

TEST_F(FightFlowTest, TheIntroLastsHalfAsLongAtSpeedTwo) {
  battlefieldadventure& b = Start(Stage({{"1001", "100"}}));
  b.timeScale = 2;
  float real = 0;
  while (b.battlestate == S::enter && real < 5) {
    b.Frame(0.01f);
    real += 0.01f;
  }
  // 1.35 s at speed two is 2.7 s of game time.
  EXPECT_NEAR(real, 1.35f, 0.015f);
}

TEST_F(FightFlowTest, TheSpeedButtonTogglesAndAFightStartsAtTheStoredSpeed) {
  host.stored = 2.0f;
  battlefieldadventure& b = Start(Stage({{"1001", "100"}}));
  ASSERT_TRUE(RunUntil(S::init));
  EXPECT_EQ(b.timeScale, 1.0f);
  Run(2.05f);
  EXPECT_EQ(b.timeScale, 2.0f);
  struct Step {
    const char* cell;
    float before, after;
  };
  // Above speed one the button goes back to 1 whatever the cell says (2 to 1 with "3"). At speed
  // one it takes the cell's number, and an empty or unreadable cell leaves 1 in place.
  for (const Step& s : {Step{"3", 2, 1}, Step{"3", 1, 3}, Step{"", 1, 1}, Step{"fast", 1, 1}}) {
    SCOPED_TRACE(s.cell);
    host.speedCell = s.cell;
    b.timeScale = s.before;
    host.stored.reset();
    b.SetFightSpeed();
    EXPECT_EQ(b.timeScale, s.after);
    // The speed is stored only when it changed; in the two 1 to 1 steps the store stays empty.
    EXPECT_EQ(host.stored.has_value(), s.before != 1 || s.after != 1);
  }
}

TEST_F(FightFlowTest, MyLossIsReportedWithTheStage) {
  model.fallback[false] = Dmg(100000);
  Start(Stage({{"1001", "100"}}));
  ASSERT_TRUE(RunUntil(S::lose));
  EXPECT_EQ(battle->MyTeam().GetMyTurn().NudeStep, 3);
  ASSERT_TRUE(RunUntil(S::none, 4));
  EXPECT_EQ(host.reports, std::vector<std::string>{"0,12"});
  EXPECT_TRUE(battle->debufftimecheck.empty());
}

TEST_F(FightFlowTest, AHitThatFellsBothSidesIsTheAttackersWin) {
  struct Case {
    const char* name;
    bool mine;
    S next;
  };
  for (const Case& c : {Case{"my hit", true, S::enemynext}, Case{"the enemy's hit", false, S::lose}}) {
    SCOPED_TRACE(c.name);
    // Either side's hit fells the other and the reflection fells the striker.
    model.fallback[c.mine] = Dmg(100000, 100000);
    model.fallback[!c.mine] = Dmg(0);
    battlefieldadventure& b = Start(Stage({{"1001", "100"}, {"1002", "100"}}));
    // The shown HP is set along with the real one, so no easing is under way when the fight
    // starts. 3000 is far below the 100000 of either blow.
    b.MyTeam().CurHP = b.MyTeam().CurHP2 = b.MyTeam().MaxHP = 3000;
    S seen = S::none;
    for (int i = 0; i < 4000 && seen == S::none; ++i) {
      b.Frame(0.05f);
      if (b.battlestate == S::enemynext || b.battlestate == S::lose) seen = b.battlestate;
      // An enemy felled by my hit is replaced without a pause, so the arrival state can pass
      // between two frames unseen. The index having moved to 1 is the same outcome.
      if (b.EnemyTurnIdex() == 1) seen = S::enemynext;
    }
    EXPECT_EQ(seen, c.next);
    battle.reset();
    model.fallback = {{true, Dmg(0)}, {false, Dmg(0)}};
  }
}

}  // namespace
}  // namespace adventure_test
