/*
 * Runs the duel of two single fighters against a scripted damage model and scripted random
 * numbers, so that every hit and roll is known beforehand. A small world ties the three together:
 * the duel asks the model for skill totals and damage, and the random source for critical rolls.
 * The tests set the fighters first, since that also resets the counters, then adjust HP,
 * illustrations or poison, and then run a whole fight or a single hit. They cover who wins and
 * when, the critical chain and the after-effects of a hit.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "game/battle/dirtyfight/dirty_fight_duel.h"
#include "tests/combat/combat_support.h"

namespace {

using combat_test::ScriptedRandom;
using dirtyfight::Duel;
using dirtyfight::League;
using teambattle::CriticalRoll;
using teambattle::DamageCall;
using teambattle::DamageOut;
using teambattle::Outcome;
using teambattle::SkillKind;
using teambattle::Team;

// Totals per side and kind, plus what a non-empty illustration adds; damage per
// attacking side in order, then the side's fallback.
class DuelModel final : public teambattle::TeamBattleModel {
 public:
  // Sides are told apart by address, so this must point at the duel's own MyTeam; a copy of that
  // team would be taken for the enemy.
  const Team* mine = nullptr;
  std::map<std::pair<bool, SkillKind>, int32_t> totals;
  std::map<SkillKind, int32_t> illustrationTotals;
  std::map<bool, std::deque<DamageOut>> results;
  std::map<bool, DamageOut> fallback{{true, DamageOut{}}, {false, DamageOut{}}};
  std::vector<DamageCall> calls;

  int32_t SideTotal(const Team& side, SkillKind kind) override {
    int32_t v = 0;
    if (const auto it = totals.find({&side == mine, kind}); it != totals.end()) v += it->second;
    // Looks at the illustration of the team it is handed, whichever side that is. The enemy
    // threshold test relies on this.
    if (!side.illustration.empty()) {
      if (const auto it = illustrationTotals.find(kind); it != illustrationTotals.end()) v += it->second;
    }
    return v;
  }
  DamageOut GetDamage(const DamageCall& call, teambattle::GirlObject&, teambattle::GirlObject&,
                      PlayerinfoCombat::Cteambuff&) override {
    calls.push_back(call);
    const bool attackerMine = call.attacker == mine;
    // Scripted results are used up in order, and after that the fallback repeats without end,
    // which is what the fights running to the cap need.
    std::deque<DamageOut>& q = results[attackerMine];
    if (q.empty()) return fallback[attackerMine];
    DamageOut out = q.front();
    q.pop_front();
    return out;
  }
};

// All four HP values start out equal. A test that wants a wounded fighter lowers CurHP afterwards,
// so the maximum stays as it was.
Team Fighter(int32_t id, int64_t hp) {
  Team t;
  t.girls[0].girlID = id;
  t.girls[0].damage = 1000;
  t.MaxHP = t.BaseHP = t.CurHP = t.CurHP2 = hp;
  return t;
}

// The model and the random source are declared before the duel because the duel is constructed
// from them and members are built in declaration order.
struct DuelWorld {
  explicit DuelWorld(League league = League::server) : duel(model, random, league) {
    model.mine = &duel.MyTeam;
    duel.SetFighters(Fighter(1, 1000), Fighter(2, 1000));
  }
  DuelModel model;
  ScriptedRandom random;
  Duel duel;
};

DamageOut Damage(int64_t d, int64_t reflect = 0) {
  DamageOut out{};
  out.damage = d;
  out.reflectdamage = reflect;
  return out;
}

TEST(DuelEndTest, HalfTurnsAndTheirEnds) {
  struct Case {
    const char* name;
    bool meFirst;
    int64_t myHp, enemyHp, myHit, enemyHit, myReflect;
    Outcome expected;
    size_t hits;
  };
  // A fight lasts at most 100 hits, counting both sides. In the last row the enemy drops from 250
  // to 150, 50 and then below zero on my third hit; with her two answers in between that makes 5
  // calls.
  const Case cases[] = {
      {"enemy starts and fells me at once", false, 100, 1000, 50, 100, 0, Outcome::lose, 1},
      {"I start and fell the enemy at once", true, 100, 100, 100, 50, 0, Outcome::win, 1},
      {"nobody hurts: equal HP after the cap wins", true, 500, 500, 0, 0, 0, Outcome::win, 100},
      {"nobody hurts, enemy starting: still a win", false, 500, 500, 0, 0, 0, Outcome::win, 100},
      {"my reflected death after the enemy falls is a win", true, 10, 100, 100, 0, 50, Outcome::win, 1},
      {"trading blows, the enemy falls on my third hit", true, 1000, 250, 100, 10, 0, Outcome::win, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DuelWorld w;
    w.duel.SetFighters(Fighter(1, c.myHp), Fighter(2, 1000));
    // Set after SetFighters, which would replace it. The enemy's maximum stays 1000, so in the
    // capped rows equal HP are not equal shares.
    w.duel.EnemyTeam.CurHP = c.enemyHp;
    w.model.fallback[true] = Damage(c.myHit, c.myReflect);
    w.model.fallback[false] = Damage(c.enemyHit);
    EXPECT_EQ(w.duel.Fight(c.meFirst), c.expected);
    EXPECT_EQ(w.model.calls.size(), c.hits);
  }
}

TEST(DuelEndTest, TenAgainstElevenLosesThoughMyShareIsHigher) {
  // 10 of 10 HP against 11 of 1000: absolute HP decide at the cap.
  DuelWorld w;
  Team mine = Fighter(1, 10);
  Team enemy = Fighter(2, 1000);
  enemy.CurHP = 11;
  w.duel.SetFighters(mine, enemy);
  // The fallback damage is zero, so both sides still have their starting HP when the cap is
  // reached.
  EXPECT_EQ(w.duel.Fight(true), Outcome::lose);
}

TEST(DuelEndTest, FirstAttackerIsOneDrawOfTheDuelsOwnSource) {
  for (const int32_t pick : {0, 1}) {
    DuelWorld w;
    ScriptedRandom first;
    first.script = {pick};
    // 2000 damage fells either side with one hit, so the outcome tells who struck first: a draw of
    // 1 is me, 0 the enemy.
    w.model.fallback[true] = Damage(2000);
    w.model.fallback[false] = Damage(2000);
    EXPECT_EQ(w.duel.Fight(first), pick == 1 ? Outcome::win : Outcome::lose);
    EXPECT_EQ(first.draws, 1);
    EXPECT_EQ(w.random.draws, 1);  // one critical roll, from the battle's source
  }
}

TEST(DuelHitTest, CallArgumentsAndCountersStartAgainEachDuel) {
  DuelWorld w;
  // The defender's girl decides the first attack pass, so setting it on the enemy shows up in my
  // calls only.
  w.duel.EnemyTeam.girls[0].girlID = 44;
  w.model.fallback[true] = Damage(1);
  w.model.fallback[false] = Damage(1);
  w.duel.Fight(true);
  ASSERT_EQ(w.model.calls.size(), 100u);
  // The hit count runs per side: calls 0 and 2 are my first and second hit, call 1 is the enemy's
  // first.
  EXPECT_EQ(w.model.calls[0].hitcount, 0);
  EXPECT_EQ(w.model.calls[2].hitcount, 1);
  EXPECT_EQ(w.model.calls[1].hitcount, 0);
  EXPECT_TRUE(w.model.calls[0].firstattackpass);   // the enemy girl is 44
  EXPECT_FALSE(w.model.calls[1].firstattackpass);  // mine is not
  for (const DamageCall& c : w.model.calls) EXPECT_EQ(c.quorupcount, 0);
  EXPECT_FALSE(w.duel.MyTeam.isFirstAttack);
  EXPECT_EQ(w.duel.myattackcount, 50);

  // Setting fighters is what starts a duel afresh; otherwise the counts of 50 would carry over
  // into the next one.
  w.duel.SetFighters(Fighter(1, 1000), Fighter(2, 1000));
  EXPECT_EQ(w.duel.myattackcount, 0);
  EXPECT_EQ(w.duel.enemyattackcount, 0);
  EXPECT_TRUE(w.duel.MyTeam.isFirstAttack);
}

TEST(DuelCriticalTest, ChainAndFinishingBlow) {
  DuelWorld w;
  w.model.totals[{true, SkillKind::critical_rate}] = 5000;
  w.model.totals[{true, SkillKind::finishattackspawnrate}] = 100;
  // finishing, critical, normal, critical
  w.random.script = {50, 2000, 9000, 2000};
  // The roll of 50 is below the finishing rate of 100 and gives 1000. 2000 is below the critical
  // rate of 5000 and adds one to the running chain, 9000 misses both and drops it to 0, and the
  // last 2000 starts again at 1.
  EXPECT_EQ(w.duel.CriticalStep(true), 1000);
  EXPECT_EQ(w.duel.CriticalStep(true), 1001);
  EXPECT_EQ(w.duel.CriticalStep(true), 0);
  EXPECT_EQ(w.duel.CriticalStep(true), 1);
}

// A roll is critical only when it lies strictly below the threshold. With my illustration that is
// 500, so 499 passes and 500 does not; without it the threshold is 0 and even a roll of 0 is
// normal.
TEST(DuelCriticalTest, EnemyThresholdCountsMyIllustrations) {
  struct Case {
    const char* name;
    std::string myIllustration;
    int32_t roll;
    CriticalRoll expected;
  };
  const Case cases[] = {
      {"my illustration lifts the enemy's threshold", "7", 499, CriticalRoll::critical},
      {"at the threshold it is normal", "7", 500, CriticalRoll::normal},
      {"without my illustration the enemy never crits", "", 0, CriticalRoll::normal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DuelWorld w;
    w.model.illustrationTotals[SkillKind::critical_rate] = 500;
    w.duel.MyTeam.illustration = c.myIllustration;
    w.duel.EnemyTeam.illustration = "";
    w.random.script = {c.roll};
    EXPECT_EQ(w.duel.GetCritical(false), c.expected);
    // Whatever the duel does to count my illustration for the enemy must not stay behind on her
    // team.
    EXPECT_EQ(w.duel.EnemyTeam.illustration, "");  // the enemy's own stays empty
  }
}

TEST(DuelHitTest, PoisonTickByLeague) {
  struct Case {
    const char* name;
    League league;
    int64_t accumulated;
    int32_t freshPoison;
    int64_t expectedTick;
  };
  // An old value that none of the recomputed ticks equals, so a tick left alone can be told from a
  // new one.
  const int64_t kOldTick = 7;
  const Case cases[] = {
      {"server: no new poison recomputes from the accumulation", League::server, 1005, 0, 100},
      {"cross-server: no new poison keeps the tick", League::crossServer, 1005, 0, kOldTick},
      {"server: new poison, rounded in double", League::server, 16777209, 10, 1677721},
      {"cross-server: new poison, a tenth in single precision", League::crossServer, 16777209, 10, 1677722},
      {"server: nothing accumulated leaves the tick", League::server, 0, 0, kOldTick},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DuelWorld w(c.league);
    w.duel.EnemyTeam.teambuff.poisondamage = c.accumulated;
    w.duel.EnemyTeam.teambuff.poisonminusdamage = kOldTick;
    w.model.totals[{true, SkillKind::poisondamage}] = c.freshPoison;
    DamageOut out{};
    w.duel.Hit(true, 0, out);
    EXPECT_EQ(w.duel.EnemyTeam.teambuff.poisonminusdamage, c.expectedTick);
  }
}

TEST(DuelHitTest, ReflectLifeStealBombStunAndShield) {
  DuelWorld w;
  w.model.results[true] = {Damage(300, 200)};
  w.model.totals[{true, SkillKind::bombdamage}] = 40;
  w.model.totals[{true, SkillKind::stun_rate}] = 1;
  w.random.script = {1000};  // below 1 + 1000: stunned
  w.duel.EnemyTeam.teambuff.additionaldamagePassCount = 2;
  w.duel.EnemyTeam.teambuff.GetadditionaldamagePassCountPercent = 80;
  DamageOut out{};
  // Only the returned number is halved. The enemy still loses the full 300, and the 200 reflected
  // come off my own 1000.
  EXPECT_EQ(w.duel.Hit(true, 2, out), 150);  // a split critical shows half
  EXPECT_EQ(w.duel.EnemyTeam.CurHP, 700);
  EXPECT_EQ(w.duel.MyTeam.CurHP, 800);
  EXPECT_EQ(w.duel.EnemyTeam.teambuff.bombdamage, 40);
  EXPECT_EQ(w.duel.EnemyTeam.teambuff.sturn, 1);
  EXPECT_TRUE(w.duel.EnemyTeam.addtionalShield);
  EXPECT_EQ(w.duel.EnemyTeam.teambuff.damagePassCount, 2);

  // The steal rate is the smallest possible and the hit deals no damage, yet my girl goes from 800
  // back to 1000.
  w.model.totals[{true, SkillKind::bloodsucking_rate}] = 1;
  w.model.results[true] = {Damage(0, 0)};
  w.duel.Hit(true, 0, out);
  EXPECT_EQ(w.duel.MyTeam.CurHP, 1000);  // any positive steal heals fully
}

}  // namespace
