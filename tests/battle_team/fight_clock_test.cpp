/*
 * Runs the fight clock through whole fights in simulated time and checks its states, hit timing
 * and the finish report. The fixture puts a scripted kernel and a fake host behind the clock, then
 * feeds it frames of 10 ms. FakeHost notes when each state is entered and what is reported, and
 * HitLog collects the hits. Expected times are real seconds, so a faster fight speed shows as
 * shorter spans. Tests call Start first, then adjust the rosters, since Start replaces them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle_fakes.h"
#include "game/battle/team/pvp_fight_clock.h"

namespace {

using battle_test::Kernel;
using battle_test::MakeTeam;
using teambattle::battlefieldstate;
using teambattle::DamageOut;
using teambattle::HitRecord;
using teambattle::SkillKind;
using teambattle::Team;
using S = battlefieldstate;

// Stands in for the screen, settings and connection around a fight. Table tests assign a new one
// over it, which resets the records while the clock goes on using the same object.
class FakeHost final : public teambattle::FightHost {
 public:
  bool screen = true;
  int32_t limit = 30;
  std::string speedCell = "2";
  std::optional<float> stored;
  std::vector<std::string> finishes;
  std::vector<std::pair<S, float>> entered;  // state and the real time it was entered
  // Moved on by the fixture and not by the clock, so it stays real time at any fight speed.
  float now = 0;
  bool skipShown = false;

  bool ScreenAlive() override { return screen; }
  int32_t TurnLimit() override { return limit; }
  std::string BattleSpeedCell() override { return speedCell; }
  std::optional<float> StoredSpeed() override { return stored; }
  void StoreSpeed(float speed) override { stored = speed; }
  void SendFinish(bool crossServer, std::string_view result, std::string_view enemyId) override {
    finishes.push_back(std::string(crossServer ? "PT_FinishPVPTotal " : "PT_FinishPVP ") + std::string(result) + "," +
                       std::string(enemyId));
  }
  void OnStateEntered(S state) override { entered.emplace_back(state, now); }
  void ShowSkipButton(bool shown) override { skipShown = shown; }
};

class HitLog final : public teambattle::HitObserver {
 public:
  std::vector<HitRecord> hits;
  void OnHit(const HitRecord& hit) override { hits.push_back(hit); }
};

class FightClockTest : public ::testing::Test {
 protected:
  // Can be called again within a test, because table rows share one clock. The time scale goes
  // back to 1 before Begin, so the speed of an earlier row does not carry over.
  void Start(int64_t myHp = 1'000'000, int64_t enemyHp = 1'000'000) {
    k.kernel.MyTeam = MakeTeam({1, 2, 3}, myHp, "me");
    k.kernel.EnemyTeam = MakeTeam({4, 5, 6}, enemyHp, "rival-7");
    k.kernel.SetObserver(&log);
    clock.timeScale = 1;
    clock.Begin(false);
  }
  // Real seconds in frames of 10 ms.
  void Run(float seconds) {
    // The small margin stops rounding in the summed steps from adding one frame too many.
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) {
      host.now += 0.01f;
      clock.Frame(0.01f);
    }
  }
  // Returns at once if the state already holds, and gives up silently at the limit, so the caller
  // has to check what was reached.
  void RunUntil(S state, float limit = 400) {
    for (float t = 0; t < limit && clock.battlestate != state; t += 0.01f) {
      host.now += 0.01f;
      clock.Frame(0.01f);
    }
  }
  // Real time between the n-th entry of `from` and the next state entered after it.
  float Span(S from, int n) {
    int seen = 0;
    for (size_t i = 0; i + 1 < host.entered.size(); ++i) {
      if (host.entered[i].first == from && seen++ == n) return host.entered[i + 1].second - host.entered[i].second;
    }
    return -1;
  }

  Kernel k;
  FakeHost host;
  HitLog log;
  // Declared last because it is built from the kernel and the host above.
  teambattle::PvpFightClock clock{k.kernel, host};
};

TEST_F(FightClockTest, TimelineOfTheIntroAndTheFirstHalfTurns) {
  Start();
  struct Point {
    float at;
    S state;
  };
  // Intro 5.2 + 0.6 + 1.5; each side's first hit 3.8 s; later hits 4.3 s.
  const Point points[] = {{5.15f, S::enter},     {5.25f, S::init},      {5.75f, S::init},
                          {5.85f, S::start},     {7.25f, S::start},     {7.35f, S::myturn},
                          {11.05f, S::myturn},   {11.15f, S::enemyturn}, {14.85f, S::enemyturn},
                          {14.95f, S::myturn},   {19.15f, S::myturn},   {19.25f, S::enemyturn}};
  float now = 0;
  for (const Point& p : points) {
    // Run takes a duration, so just the distance from the last point is run.
    Run(p.at - now);
    now = p.at;
    EXPECT_EQ(clock.battlestate, p.state) << "at " << p.at;
  }
}

// Calls one step function directly, without frames, to show that each acts in its own state alone
// and waits out its hold time there.
TEST_F(FightClockTest, EachStateStepWaitsItsTimeThenMovesOn) {
  using Step = void (teambattle::PvpFightClock::*)();
  using C = teambattle::PvpFightClock;
  struct Case {
    const char* name;
    S state;
    float sinceEntry;
    Step step;
    S after;
    std::vector<std::string> finishes;
    bool halfTurnStarted;
  };
  const std::vector<Case> cases = {
      {"enter holds 5.2 s", S::enter, 5.1f, &C::update_enter, S::enter, {}, false},
      {"enter then init", S::enter, 5.3f, &C::update_enter, S::init, {}, false},
      {"init holds 0.6 s", S::init, 0.5f, &C::update_Init, S::init, {}, false},
      {"init then start", S::init, 0.7f, &C::update_Init, S::start, {}, false},
      {"start then my turn", S::start, 1.6f, &C::update_Start, S::myturn, {}, false},
      {"my turn starts my half-turn", S::myturn, 0, &C::update_myturn, S::myturn, {}, true},
      {"my turn's step outside my turn", S::enemyturn, 0, &C::update_myturn, S::enemyturn, {}, false},
      {"the enemy's turn starts hers", S::enemyturn, 0, &C::update_enemyturn, S::enemyturn, {}, true},
      {"a win holds 3 s", S::win, 2.9f, &C::update_Win, S::win, {}, false},
      {"a win reports 1", S::win, 3.1f, &C::update_Win, S::end, {"PT_FinishPVP 1,rival-7"}, false},
      {"a loss reports 0", S::lose, 3.1f, &C::update_Lose, S::end, {"PT_FinishPVP 0,rival-7"}, false},
      {"the end resets", S::end, 0, &C::update_end, S::none, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host = FakeHost{};
    Start();
    // The state is forced, entered at time 10, with the clock set past that by the row's amount.
    // Doing this before Start would be undone by Begin.
    clock.battlestate = c.state;
    clock.time = 10 + c.sinceEntry;
    clock.stateentertime = 10;
    // Speed 2 is set so that the return to 1 at the end of a fight can be seen; the skip flag is
    // raised for the end row for the same reason.
    clock.timeScale = 2;
    clock.isSkip = c.state == S::end;
    (clock.*c.step)();
    EXPECT_EQ(clock.battlestate, c.after);
    EXPECT_EQ(host.finishes, c.finishes);
    // A started half-turn shows in one of the two pass flags, and isBattleStateEnd stays false
    // while it runs.
    EXPECT_EQ(clock.passmyturn || clock.passEnemyturn, c.halfTurnStarted);
    EXPECT_EQ(clock.isBattleStateEnd, !c.halfTurnStarted);
    if (c.after == S::end || c.after == S::none) {
      EXPECT_EQ(clock.timeScale, 1);
    }
    if (c.after == S::none) {
      EXPECT_EQ(clock.time, 0);
      EXPECT_FALSE(clock.isSkip);
    }
  }
}

// A critical hit adds 2 s to the 4.3 s of a normal later half-turn. Speed 2 halves the real time:
// 4.3 becomes 2.15 and 6.3 becomes 3.15.
TEST_F(FightClockTest, HalfTurnLengthsByCriticalAndSpeed) {
  struct Case {
    const char* name;
    int32_t myCritRate;
    std::optional<float> speed;
    float mySecondHalfTurn;
  };
  const Case cases[] = {
      {"normal at speed 1", 0, std::nullopt, 4.3f},
      {"critical at speed 1", 10'000, std::nullopt, 6.3f},
      {"normal at speed 2", 0, 2.0f, 2.15f},
      {"critical at speed 2", 10'000, 2.0f, 3.15f},
  };
  for (const Case& c : cases) {
    k.model.totals.clear();
    host = FakeHost{};
    host.stored = c.speed;
    k.model.Set(true, SkillKind::critical_rate, c.myCritRate);
    Start();
    // The first half-turn is shorter, so the second one is measured. The states alternate because
    // waiting for the current state would return immediately, and the last wait gives the span its
    // end.
    RunUntil(S::myturn);
    RunUntil(S::enemyturn);
    RunUntil(S::myturn);
    RunUntil(S::enemyturn);
    EXPECT_NEAR(Span(S::myturn, 1), c.mySecondHalfTurn, 0.03f) << c.name;
  }
}

TEST_F(FightClockTest, TurnLimitDecidesByPercentAfterMyLastHit) {
  struct Case {
    int64_t myHpLeft;
    const char* result;
  };
  // The enemy ends at 40 %; equal percentages win.
  const Case cases[] = {{4'000, "PT_FinishPVP 1,rival-7"}, {3'990, "PT_FinishPVP 0,rival-7"}};
  for (const Case& c : cases) {
    host = FakeHost{};
    host.limit = 1;
    k.model.results = {DamageOut{6'000, 1, 0, 0, 0, 0}};
    Start(10'000, 10'000);
    // Set after Start, which has just filled the roster to full HP.
    k.kernel.MyTeam.CurHP = k.kernel.MyTeam.CurHP2 = c.myHpLeft;
    RunUntil(S::none, 30);
    ASSERT_EQ(host.finishes.size(), 1u);
    EXPECT_EQ(host.finishes[0], c.result);
    // The enemy never answered my last hit.
    EXPECT_EQ(log.hits.size(), 1u);
    log.hits.clear();
  }
}

TEST_F(FightClockTest, BothFallenAfterOneHitWinsForTheAttacker) {
  // The hit deals 2'000 to an enemy with 1'000 HP, and its fourth value costs the attacker 5'000,
  // so both sides fall at once.
  k.model.results = {DamageOut{2'000, 1, 0, 5'000, 0, 0}};
  Start(1'000, 1'000);
  RunUntil(S::none, 30);
  ASSERT_EQ(host.finishes.size(), 1u);
  EXPECT_EQ(host.finishes[0], "PT_FinishPVP 1,rival-7");
}

// Hits of 0 damage would go on forever, so the skip stops after 1000 of them. Equal HP then counts
// as a loss, unlike at the turn limit, where equal percentages win.
TEST_F(FightClockTest, SkipOfAnEndlessFightLosesOnEqualHp) {
  k.model.fallback = DamageOut{0, 1, 0, 0, 0, 0};
  Start();
  RunUntil(S::start);
  clock.SetSkip();
  EXPECT_FALSE(host.skipShown);
  RunUntil(S::none, 30);
  EXPECT_EQ(log.hits.size(), 1000u);
  ASSERT_EQ(host.finishes.size(), 1u);
  EXPECT_EQ(host.finishes[0], "PT_FinishPVP 0,rival-7");
}

TEST_F(FightClockTest, SkipDuringAHitActsWhenTheHalfTurnEnds) {
  Start();
  RunUntil(S::enemyturn);
  // Two of the half-turn's 3.8 s have passed, so the hit is still to come and the skip has to
  // wait.
  Run(2.0f);  // the enemy's first hit is running
  ASSERT_FALSE(clock.isBattleStateEnd);
  clock.SetSkip();
  const size_t before = log.hits.size();
  Run(1.0f);  // the chain keeps its timing until the half-turn is over
  ASSERT_EQ(log.hits.size(), before + 1);
  EXPECT_FALSE(log.hits.back().mine);
  RunUntil(S::none, 30);
  // After the enemy's hit my side strikes first.
  ASSERT_GT(log.hits.size(), before + 1);
  EXPECT_TRUE(log.hits[before + 1].mine);
}

TEST_F(FightClockTest, FinishGoesOutOnceWhateverTheSkipButtonDoes) {
  k.model.fallback = DamageOut{400'000, 1, 0, 0, 0, 0};
  Start();
  clock.SetSkip();  // the intro takes no skip
  EXPECT_FALSE(clock.isSkip);
  RunUntil(S::win);
  clock.SetSkip();
  RunUntil(S::none, 30);
  clock.SetSkip();
  // Well past the 3 s hold of a result, so a second report would have time to appear.
  Run(10);
  ASSERT_EQ(host.finishes.size(), 1u);
  EXPECT_EQ(host.finishes[0], "PT_FinishPVP 1,rival-7");
}

TEST_F(FightClockTest, SpeedToggleStoresItsChoice) {
  Start();
  clock.SetFightSpeed();
  EXPECT_EQ(clock.timeScale, 2.0f);
  EXPECT_EQ(host.stored, 2.0f);
  clock.SetFightSpeed();
  EXPECT_EQ(clock.timeScale, 1.0f);
  EXPECT_EQ(host.stored, 1.0f);
  // An empty cell and one that is not a number both give speed 1, so a bad table value cannot stop
  // the fight or change its pace.
  host.speedCell = "";
  clock.SetFightSpeed();
  EXPECT_EQ(clock.timeScale, 1.0f);
  host.speedCell = "fast";
  clock.SetFightSpeed();
  EXPECT_EQ(clock.timeScale, 1.0f);
}

TEST_F(FightClockTest, NoScreenNoProgress) {
  Start();
  host.screen = false;
  // Far longer than the 7.3 s intro, yet the clock stays in its first state while the screen is
  // gone.
  Run(20);
  EXPECT_EQ(clock.battlestate, S::enter);
}

TEST_F(FightClockTest, TrailingGaugeDrainsAfterThirtyFrames) {
  Team& enemy = k.kernel.EnemyTeam;
  Start();
  RunUntil(S::myturn);
  // CurHP drops at once while CurHP2, the trailing gauge, holds for 30 frames. The 31st takes off
  // the first 100 of the 2'000 instead of jumping to the new value.
  enemy.CurHP = enemy.MaxHP - 2'000;
  Run(0.30f);
  EXPECT_EQ(enemy.CurHP2, enemy.MaxHP);
  Run(0.01f);
  EXPECT_EQ(enemy.CurHP2, enemy.MaxHP - 100);
}

}  // namespace
