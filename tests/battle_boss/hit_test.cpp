/*
 * Checks the arithmetic of one hit on a boss: the critical roll, the chain count carried from roll
 * to roll, the damage shown and reported, the effects applied on the spot and the text of the
 * report. A scripted random source and a scripted model supply the draws, damage and skill totals,
 * so the expected numbers can be worked out by hand. PcHitEnemy changes the team, the boss and the
 * hit count passed to it, so its table cases build fresh ones.
 */
#include <gtest/gtest.h>

#include "game/battle/boss/boss_hit.h"
#include "tests/battle_boss/boss_fakes.h"

namespace {

using bossbattle::CriticalRoll;
using bossbattle::Reporting;
using boss_test::MakeTeam;
using boss_test::Monster;
using boss_test::ScriptedBossModel;
using boss_test::ScriptedRandom;
using boss_test::SkillKind;
using boss_test::Team;

// Feeds one scripted draw and checks that one was taken, so the finish and the critical are
// decided by the same number.
CriticalRoll Roll(int32_t draw, int32_t c, int32_t crirate, int32_t f) {
  ScriptedRandom r;
  r.script = {draw};
  const CriticalRoll out = bossbattle::RollCritical(r, c, crirate, f);
  EXPECT_EQ(r.draws, 1);
  return out;
}

// A draw below 2000 + c + crirate is critical, so 800 and 200 move the limit to 3000 and a draw of
// 3000 is already a plain hit. The finish has a smaller window of f + 100 inside it, open only
// when f is above zero: with f = 50 a draw of 149 finishes and 150 falls back to a critical.
TEST(BossCritical, ChanceIsTheTotalsPlusTwoThousandAndAFinishNeedsItsOwnTotal) {
  EXPECT_EQ(bossbattle::CriticalChance(0, 0), 2000);
  // 500 from skills and 300 from item passives reach the roll as one total of 800.
  EXPECT_EQ(bossbattle::CriticalChance(800, 200), 3000);
  struct Case {
    const char* name;
    int32_t draw, c, crirate, f;
    CriticalRoll roll;
  } cases[] = {
      {"below 3000", 2999, 800, 200, 0, CriticalRoll::critical},
      {"at 3000", 3000, 800, 200, 0, CriticalRoll::normal},
      {"plain chance", 1999, 0, 0, 0, CriticalRoll::critical},
      {"finish below f + 100", 149, 0, 0, 50, CriticalRoll::finishing},
      {"finish at f + 100 is a critical", 150, 0, 0, 50, CriticalRoll::critical},
      {"no finish total, no finish", 0, 0, 0, 0, CriticalRoll::critical},
  };
  for (const auto& c : cases) EXPECT_EQ(Roll(c.draw, c.c, c.crirate, c.f), c.roll) << c.name;
}

TEST(BossCritical, ChainCountsUpResetsOnAPlainHitAndAFinishIsAThousand) {
  int32_t n = 0;
  std::vector<int32_t> seen;
  for (CriticalRoll r : {CriticalRoll::critical, CriticalRoll::critical, CriticalRoll::critical, CriticalRoll::normal,
                         CriticalRoll::finishing, CriticalRoll::critical}) {
    // The count is fed back in because the next value depends on it: the finish leaves 1000 and
    // the critical after it goes on to 1001.
    n = bossbattle::NextCriCount(n, r);
    seen.push_back(n);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 0, 1000, 1001}));
}

// From a count of 2 the hit is halved with truncation, 1001 / 2 = 500. Guild reporting sends that
// half, while doubledHalf sends 500 * 2 = 1000, one less than the boss loses.
TEST(BossHit, ChainCriticalIsHalvedForTheGuildAndTwiceTheHalfForTheCrack) {
  struct Case {
    const char* name;
    int32_t cricount;
    Reporting reporting;
    int64_t shown, sent;
  } cases[] = {
      {"guild plain", 0, Reporting::guild, 1001, 1001},
      {"guild single critical", 1, Reporting::guild, 1001, 1001},
      {"guild chain", 2, Reporting::guild, 500, 500},
      {"guild finish", 1000, Reporting::guild, 500, 500},
      {"crack single critical", 1, Reporting::doubledHalf, 1001, 1001},
      {"crack chain", 2, Reporting::doubledHalf, 500, 1000},
      {"one punch finish", 1001, Reporting::doubledHalf, 500, 1000},
      {"a finish on a fresh count", 1000, Reporting::doubledHalf, 500, 1000},
  };
  for (const auto& c : cases) {
    ScriptedBossModel model;
    model.fallback.damage = 1001;
    ScriptedRandom random;
    Team team = MakeTeam(1);
    Monster boss;
    boss.SetData(5000, 5000);
    int32_t count = 4;
    const auto hit = bossbattle::PcHitEnemy(model, random, team, boss, count, c.cricount, 1000,
                                            bossbattle::BattleType::Guild, c.reporting);
    EXPECT_EQ(hit.shown, c.shown) << c.name;
    EXPECT_EQ(hit.sent, c.sent) << c.name;
    EXPECT_EQ(boss.CurHP, 5000 - 1001) << c.name << ": the boss loses all of g";
    ASSERT_EQ(model.calls.size(), 1u);
    // The model sees the count as it was before this hit; the caller's variable is raised as well,
    // from 4 to 5.
    EXPECT_EQ(model.calls[0].hitcount, 4) << c.name;
    EXPECT_EQ(count, 5) << c.name;
    EXPECT_EQ(random.draws, 0) << c.name << ": no stun total, no draw";
  }
}

// The stun chance is 1000 plus the total, so a total of 1 stuns on a draw of 1000 and misses on
// 1001. Poison adds 10 and half of 1200, the attack value plus addDamage: 10 + 600 = 610, of which
// a tenth, 61, becomes poisonminusdamage.
TEST(BossHit, StunBloodsuckingAndPoisonActOnTheSpot) {
  struct Case {
    const char* name;
    std::map<SkillKind, int32_t> totals;
    int64_t poisonBefore;
    int32_t stunDraw;  // -1: no draw expected
    bool stunned;
    int64_t teamHpAfter;
    int64_t poisonAfter;
    bool poisonShown;
  } cases[] = {
      {"stun total 1: chance 1001", {{SkillKind::stun_rate, 1}}, 0, 1000, true, 400, 0, false},
      {"stun total 1: 1001 misses", {{SkillKind::stun_rate, 1}}, 0, 1001, false, 400, 0, false},
      {"stun total 0 never draws", {}, 0, -1, false, 400, 0, false},
      {"any bloodsucking fills the team", {{SkillKind::bloodsucking_rate, 1}}, 0, -1, false, 1000, 0, false},
      {"poisoned boss refreshes without a total", {}, 250, -1, false, 400, 250, true},
      {"poison adds P and Q of the attack", {{SkillKind::poisondamage, 10}, {SkillKind::poisondamage_basehpper, 5000}},
       0, -1, false, 400, 10 + 600, true},
  };
  for (const auto& c : cases) {
    ScriptedBossModel model;
    model.totals = c.totals;
    ScriptedRandom random;
    if (c.stunDraw >= 0) random.script = {c.stunDraw};
    Team team = MakeTeam(1, 1000);
    team.CurHP = 400;
    team.addDamage = 200;
    Monster boss;
    boss.SetData(5000, 5000);
    boss.teambuff.poisondamage = c.poisonBefore;
    int32_t count = 0;
    const auto hit = bossbattle::PcHitEnemy(model, random, team, boss, count, 0, 1000, bossbattle::BattleType::Guild,
                                            Reporting::guild);
    EXPECT_EQ(random.draws, c.stunDraw >= 0 ? 1 : 0) << c.name;
    EXPECT_EQ(hit.stunned, c.stunned) << c.name;
    EXPECT_EQ(boss.teambuff.sturn, c.stunned ? 1 : 0) << c.name;
    EXPECT_EQ(team.CurHP, c.teamHpAfter) << c.name;
    EXPECT_EQ(boss.teambuff.poisondamage, c.poisonAfter) << c.name;
    EXPECT_EQ(hit.poisonShown, c.poisonShown) << c.name;
    if (c.poisonShown) {
      EXPECT_EQ(boss.teambuff.poisonminusdamage, c.poisonAfter / 10) << c.name;
    }
  }
}

TEST(BossHit, BossHpStopsAtZeroAndQuorumCountsOnlyForGirl43) {
  ScriptedBossModel model;
  model.fallback.damage = 9999;
  ScriptedRandom random;
  Team team = MakeTeam(4);
  team.girlObjects[0].girlID = 43;
  team.girlObjects[1].girlID = 44;
  team.girlObjects[2].girlID = 56;
  team.girlObjects[3].girlID = 48;
  Monster boss;
  boss.SetData(10, 10);
  int32_t count = 0;
  bossbattle::PcHitEnemy(model, random, team, boss, count, 0, 1, bossbattle::BattleType::Guild, Reporting::guild);
  EXPECT_EQ(boss.CurHP, 0);
  EXPECT_EQ(model.calls[0].quorupcount, 5);
  EXPECT_EQ(bossbattle::QuorumCount(team, 44), 0);
}

// Both percents are taken from the starting value: 1000 + 100 + 50 = 1150, where applying one
// after the other would give 1155. For 333 the ten percent is 33.3, cut to 33.
TEST(BossHit, PowerUpRaisesTheAttackValueByBothPercents) {
  EXPECT_EQ(bossbattle::PoweredAttack(1000, 10, 5), 1150);
  EXPECT_EQ(bossbattle::PoweredAttack(1000, 0, 0), 1000);
  EXPECT_EQ(bossbattle::PoweredAttack(333, 10, 0), 366) << "the share is truncated";
}

TEST(BossHit, RequestValueNamesBossDamageGirlAndChain) {
  EXPECT_EQ(bossbattle::AttackValue(3, 980, 57, 0), "3/980/57/0");
}

}  // namespace
