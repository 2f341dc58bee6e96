/*
 * Plays single hits of the team battle kernel against a fake damage model and scripted random
 * draws, and reads back what each hit did to both teams. A hit's path is the critical roll, then
 * the model's damage result, then HP, poison, bomb, stun and shields on the teams. The hit tests
 * share one kernel per test, so HP, buffs and model totals carry over from one hit to the next
 * unless a test resets them. The poison tick and the turn-limit outcome are tested apart, as plain
 * functions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "battle_fakes.h"
#include "game/data/combat/truncation.h"

namespace {

using battle_test::Kernel;
using battle_test::MakeTeam;
using teambattle::CriticalRoll;
using teambattle::DamageOut;
using teambattle::SkillKind;
using teambattle::Team;

// One roll: the three rates that make up its limits, the single number drawn, and the result.
struct CriticalCase {
  const char* name;
  int32_t teamRate, skillRate, finish, roll;
  CriticalRoll expected;
};

// The roll is critical when it is below team rate + skill rate, and the same number then decides
// finishing. With a finishing total of 200 the window is 1200, so 1199 finishes and 1200 is a
// plain critical. A total of 0 opens no window at all, which is why a roll of 10 stays critical. A
// roll that fails the critical test is normal even inside the window.
TEST(CriticalRollTest, ThresholdAndFinishingWindowShareOneDraw) {
  const CriticalCase cases[] = {
      {"roll equal to threshold is normal", 0, 500, 0, 500, CriticalRoll::normal},
      {"roll just below threshold", 0, 500, 0, 499, CriticalRoll::critical},
      {"team rate adds to skills", 300, 200, 0, 499, CriticalRoll::critical},
      {"zero threshold never crits", 0, 0, 0, 0, CriticalRoll::normal},
      {"no finishing total, roll under 1000", 0, 5000, 0, 10, CriticalRoll::critical},
      {"finishing window is F + 1000", 0, 5000, 200, 1199, CriticalRoll::finishing},
      {"roll at F + 1000 is a plain critical", 0, 5000, 200, 1200, CriticalRoll::critical},
      {"finishing needs the critical too", 0, 100, 5000, 100, CriticalRoll::normal},
  };
  for (const CriticalCase& c : cases) {
    Kernel k;
    k.kernel.MyTeam = MakeTeam({1}, 1000);
    k.kernel.EnemyTeam = MakeTeam({2}, 1000);
    k.kernel.MyTeam.teambuff.crirate = c.teamRate;
    k.model.Set(true, SkillKind::critical_rate, c.skillRate);
    k.model.Set(true, SkillKind::finishattackspawnrate, c.finish);
    // The enemy's totals are looked up but never count for my roll.
    k.model.Set(false, SkillKind::critical_rate, 10000);
    k.random.script = {c.roll};
    EXPECT_EQ(k.kernel.GetCritical(true), c.expected) << c.name;
    // A second draw for the finishing test would shift the numbers that later rolls get from the
    // same source.
    EXPECT_EQ(k.random.draws, 1) << c.name;
  }
}

// A critical adds 1 to the team's count, a finishing roll sets it to 1000, and a normal roll
// clears it. The limits here are 5000 for the critical and 100 + 1000 for finishing, so 50
// finishes, while 3000 and 4000 are plain criticals.
TEST(CriticalRollTest, TeamCountFollowsTheRolls) {
  Kernel k;
  k.kernel.MyTeam = MakeTeam({1}, 1000);
  k.kernel.EnemyTeam = MakeTeam({2}, 1000);
  k.model.Set(true, SkillKind::critical_rate, 5000);
  k.model.Set(true, SkillKind::finishattackspawnrate, 100);
  // critical, critical, finishing, critical, normal
  k.random.script = {3000, 3000, 50, 4000, 9000};
  const int32_t expected[] = {1, 2, 1000, 1001, 0};
  for (int32_t e : expected) EXPECT_EQ(k.kernel.CriticalStep(true), e);
}

class HitTest : public ::testing::Test {
 protected:
  // Also called by hand inside table loops. It replaces both teams but leaves the model's totals
  // and the random script, so each row must set those itself.
  void SetUp() override {
    k.kernel.MyTeam = MakeTeam({1, 2, 3}, 10'000);
    k.kernel.EnemyTeam = MakeTeam({4, 5, 6}, 10'000);
  }
  // Queues the model's answer first, because Hit asks for it while it runs. The returned value is
  // the damage to show, which may be less than the HP taken.
  int64_t MyHit(DamageOut result, int32_t cri = 0) {
    k.model.results.push_back(result);
    DamageOut out;
    return k.kernel.Hit(true, cri, out);
  }
  Kernel k;
};

// HP stays within 0 and MaxHP on both sides. Damage is taken from the defender and reflect from
// the attacker, and a negative amount of either heals. Subtracting the smallest int64 from 5,000
// would overflow, so the sum has to saturate before it is clamped.
TEST_F(HitTest, HpClampsAndReflect) {
  struct Case {
    const char* name;
    int64_t myHp, enemyHp, damage, reflect;
    int64_t myAfter, enemyAfter;
  };
  const Case cases[] = {
      {"plain hit", 10'000, 10'000, 300, 0, 10'000, 9'700},
      {"overkill stops at 0", 10'000, 200, 300, 0, 10'000, 0},
      {"negative damage heals", 10'000, 5'000, -800, 0, 10'000, 5'800},
      {"a heal stops at MaxHP", 10'000, 9'800, -800, 0, 10'000, 10'000},
      {"the largest heal saturates and stops at MaxHP", 10'000, 5'000, std::numeric_limits<int64_t>::min(), 0, 10'000,
       10'000},
      {"reflect hurts the attacker", 10'000, 10'000, 100, 400, 9'600, 9'900},
      {"reflect beyond HP leaves 0", 300, 10'000, 100, 400, 0, 9'900},
      {"negative reflect heals up to MaxHP", 9'500, 10'000, 100, -900, 10'000, 9'900},
      {"huge damage saturates", 10'000, 10'000, std::numeric_limits<int64_t>::max(), 0, 10'000, 0},
  };
  for (const Case& c : cases) {
    // Must come before the HP values below, since it fills both teams up again.
    SetUp();
    k.kernel.MyTeam.CurHP = c.myHp;
    k.kernel.EnemyTeam.CurHP = c.enemyHp;
    MyHit(DamageOut{c.damage, 1, 0, c.reflect, 0, 0});
    EXPECT_EQ(k.kernel.MyTeam.CurHP, c.myAfter) << c.name;
    EXPECT_EQ(k.kernel.EnemyTeam.CurHP, c.enemyAfter) << c.name;
  }
}

// From a count of 2 on, the returned number is half the damage, truncated: 301 gives 150. The
// enemy still loses the full 301 each time, 903 in all.
TEST_F(HitTest, SplitCriticalShowsHalfButTakesAll) {
  EXPECT_EQ(MyHit(DamageOut{301, 1, 0, 0, 0, 0}, 1), 301);
  EXPECT_EQ(MyHit(DamageOut{301, 1, 0, 0, 0, 0}, 2), 150);
  EXPECT_EQ(MyHit(DamageOut{301, 1, 0, 0, 0, 0}, 1001), 150);
  EXPECT_EQ(k.kernel.EnemyTeam.CurHP, 10'000 - 3 * 301);
}

// The reflect takes my 300 HP to 0, then life steal fills it to MaxHP. In the opposite order the
// team would end at 9,500.
TEST_F(HitTest, LifeStealRestoresFullHpEvenAfterReflectFelled) {
  k.model.Set(true, SkillKind::bloodsucking_rate, 1);
  k.kernel.MyTeam.CurHP = 300;
  MyHit(DamageOut{100, 1, 0, 500, 0, 0});
  EXPECT_EQ(k.kernel.MyTeam.CurHP, 10'000);
}

// The count passed to girl 43 covers both teams: three listed girls of mine and one of the enemy's
// make 4. The hit count is the one before the current hit, so it starts at 0.
TEST_F(HitTest, CountersQuorumAndFirstAttackPass) {
  k.kernel.MyTeam.girls[0].girlID = 43;
  k.kernel.MyTeam.girls[1].girlID = 48;
  k.kernel.MyTeam.girls[2].girlID = 56;
  k.kernel.EnemyTeam.girls[2].girlID = 44;
  MyHit(DamageOut{});
  MyHit(DamageOut{});
  ASSERT_EQ(k.model.calls.size(), 2u);
  EXPECT_EQ(k.model.calls[0].quorupcount, 4);
  EXPECT_TRUE(k.model.calls[0].firstattackpass);
  EXPECT_EQ(k.model.calls[0].hitcount, 0);
  EXPECT_EQ(k.model.calls[1].hitcount, 1);
  EXPECT_FALSE(k.kernel.MyTeam.isFirstAttack);
  // The count goes only to girl 43.
  k.kernel.MyTeam.TurnIdex = 1;
  MyHit(DamageOut{});
  EXPECT_EQ(k.model.calls[2].quorupcount, 0);
}

TEST_F(HitTest, PoisonAccumulatesAndTicksATenth) {
  k.model.Set(true, SkillKind::poisondamage, 55);
  k.model.Set(true, SkillKind::poisondamage_basehpper, 150);  // 1.5 % of damage + cap
  k.kernel.MyTeam.girls[0].damage = 1000;
  // The team's addDamage joins the girl's own damage in the base. The share is 19.995, and
  // rounding it instead of truncating would make the poison 75.
  k.kernel.MyTeam.addDamage = 333;
  MyHit(DamageOut{});
  // 55 + trunc(0.015f * 1333) = 55 + 19
  EXPECT_EQ(k.kernel.EnemyTeam.teambuff.poisondamage, 74);
  EXPECT_EQ(k.kernel.EnemyTeam.teambuff.poisonminusdamage, 7);
  MyHit(DamageOut{});
  EXPECT_EQ(k.kernel.EnemyTeam.teambuff.poisondamage, 148);
  EXPECT_EQ(k.kernel.EnemyTeam.teambuff.poisonminusdamage, 14);
}

// For 1005 the tenth is about 100.5, its hundredths round to 10050, and the division gives 100.5,
// cut to 100.
TEST(PoisonTickTest, RoundsTheTenthToHundredthsThenTruncates) {
  const std::pair<int64_t, int64_t> cases[] = {{0, 0}, {9, 0}, {10, 1}, {74, 7}, {99, 9}, {1005, 100}};
  for (const auto& [poison, tick] : cases) EXPECT_EQ(teambattle::PoisonTick(poison), tick) << poison;
}

// The tick divides its rounded hundredths in integers where that is exact; it must give what
// the double division gives for every poison: at the ends, across the powers of two, and where
// the hundredths reach 2^53 (a poison near 9.007e14), the widest the integer form takes.
TEST(PoisonTickTest, IntegerQuotientIsTheDoubleDivisionsTruncation) {
  // The reference result, computed in doubles throughout. Its factor is slightly more than a
  // tenth, which is why the edge below is not a round number.
  const auto byDoubles = [](int64_t poison) {
    const double tenth = static_cast<double>(poison) * 0.10000000149011612;
    return combat::TruncLong(combat::RoundHalfEven(tenth * 100.0) / 100.0);
  };
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  std::vector<int64_t> poisons = {0, 1, 9, 10, 99, 100, 1005, kMax, kMax - 1, kMin, kMin + 1};
  // 2^53 divided by the factor times 100. Beyond 2^53 a double can't hold every integer, so values
  // on both sides of this point are tried.
  constexpr int64_t kEdge = 900719912052326;
  for (int64_t d = -50000; d <= 50000; ++d) poisons.push_back(kEdge + d);
  for (int bit = 1; bit < 63; ++bit) {
    for (int64_t d : {-1, 0, 1}) poisons.push_back((int64_t{1} << bit) + d);
  }
  // A fixed start value gives the same poisons on every run. It must not be 0, because shifts and
  // xors would then yield nothing but 0. The varying right shift mixes large and small magnitudes.
  uint64_t mix = 0x9e3779b97f4a7c15ULL;
  for (int i = 0; i < 20000; ++i) {
    mix ^= mix << 13;
    mix ^= mix >> 7;
    mix ^= mix << 17;
    poisons.push_back(static_cast<int64_t>(mix >> (i % 40)));
  }
  // The size is taken before the loop, as the loop appends to the vector it reads. The smallest
  // int64 is left out because its negation overflows.
  for (size_t i = 0, n = poisons.size(); i < n; ++i) {
    if (poisons[i] != kMin) poisons.push_back(-poisons[i]);
  }
  for (int64_t poison : poisons) ASSERT_EQ(teambattle::PoisonTick(poison), byDoubles(poison)) << poison;
}

// The tick is worked out from the poison already on the defender, so 200 gives 20 even when this
// hit adds none.
TEST_F(HitTest, PoisonOnDefenderRecomputesTickWithoutNewPoison) {
  k.kernel.EnemyTeam.teambuff.poisondamage = 200;
  k.kernel.EnemyTeam.teambuff.poisonminusdamage = 0;
  MyHit(DamageOut{});
  EXPECT_EQ(k.kernel.EnemyTeam.teambuff.poisonminusdamage, 20);
}

// The new bomb replaces the old one: 900 becomes 250, not 1150.
TEST_F(HitTest, BombIsSetNotAdded) {
  k.kernel.EnemyTeam.teambuff.bombdamage = 900;
  k.model.Set(true, SkillKind::bombdamage, 250);
  MyHit(DamageOut{});
  EXPECT_EQ(k.kernel.EnemyTeam.teambuff.bombdamage, 250);
}

// A rate of 0 takes no draw. A rate of 100 stuns on rolls below 1100, so 1099 stuns and 1100 does
// not.
TEST_F(HitTest, StunConsumesOneDrawWithWindowPlus1000) {
  struct Case {
    int32_t rate, roll;
    int32_t sturn;
    int32_t draws;
  };
  const Case cases[] = {{0, 0, 0, 0}, {100, 1099, 1, 1}, {100, 1100, 0, 1}};
  for (const Case& c : cases) {
    SetUp();
    k.model.Set(true, SkillKind::stun_rate, c.rate);
    k.random.draws = 0;
    k.random.script = {c.roll, 0};
    k.kernel.EnemyTeam.teambuff.sturn = 0;
    MyHit(DamageOut{});
    EXPECT_EQ(k.kernel.EnemyTeam.teambuff.sturn, c.sturn) << c.rate << " " << c.roll;
    EXPECT_EQ(k.random.draws, c.draws) << c.rate << " " << c.roll;
  }
}

// Falling below the percentage moves the additional passes into damagePassCount and sets the flag.
// The second hit refills the additional passes and is still below 30 %, yet the count stays at 2
// because the flag is already set.
TEST_F(HitTest, EmergencyShieldOncePerTeamIncludingOwnReflect) {
  Team& mine = k.kernel.MyTeam;
  mine.teambuff.additionaldamagePassCount = 2;
  mine.teambuff.GetadditionaldamagePassCountPercent = 30;
  MyHit(DamageOut{10, 1, 0, 7'500, 0, 0});  // 2500 left < 30 % of 10000
  EXPECT_TRUE(mine.addtionalShield);
  EXPECT_EQ(mine.teambuff.damagePassCount, 2);
  EXPECT_EQ(mine.teambuff.additionaldamagePassCount, 0);
  mine.teambuff.additionaldamagePassCount = 2;
  MyHit(DamageOut{10, 1, 0, 100, 0, 0});
  EXPECT_EQ(mine.teambuff.damagePassCount, 2);
}

// 7,000 damage leaves exactly 3,000 of 10,000 and gives no shield; one more point leaves 2,999 and
// does.
TEST_F(HitTest, ShieldThresholdIsStrict) {
  Team& enemy = k.kernel.EnemyTeam;
  enemy.teambuff.additionaldamagePassCount = 1;
  enemy.teambuff.GetadditionaldamagePassCountPercent = 30;
  MyHit(DamageOut{7'000, 1, 0, 0, 0, 0});  // exactly 30 %: not below
  EXPECT_FALSE(enemy.addtionalShield);
  MyHit(DamageOut{1, 1, 0, 0, 0, 0});
  EXPECT_TRUE(enemy.addtionalShield);
}

// The sides are compared by their share of MaxHP, not by raw HP: 4,000 of 10,000 ties with 400 of
// 1,000, and a tie is my win. A MaxHP of 0 on either side must give a result too, and here it
// counts as no advantage for that side.
TEST(TurnLimitTest, EqualPercentWins) {
  struct Case {
    int64_t myCur, myMax, enemyCur, enemyMax;
    teambattle::Outcome expected;
  };
  using O = teambattle::Outcome;
  const Case cases[] = {
      {4'000, 10'000, 400, 1'000, O::win},
      {3'990, 10'000, 400, 1'000, O::lose},
      {0, 0, 0, 1'000, O::win},
      {1, 10, 5, 0, O::win},
  };
  for (const Case& c : cases) {
    Team mine = MakeTeam({1}, c.myMax);
    Team enemy = MakeTeam({2}, c.enemyMax);
    mine.CurHP = c.myCur;
    enemy.CurHP = c.enemyCur;
    EXPECT_EQ(teambattle::TurnLimitOutcome(mine, enemy), c.expected) << c.myCur << "/" << c.myMax;
  }
}

}  // namespace
