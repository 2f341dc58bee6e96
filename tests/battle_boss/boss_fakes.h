/*
 * Lets a test dictate the numbers of a boss battle instead of computing them from girls and
 * tables. The scripted model answers side totals by skill kind and damage from a queue, while a
 * small builder supplies the team that fights. Every damage call is recorded in order for later
 * checks.
 */
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "game/battle/boss/boss_hit.h"
#include "tests/combat/combat_support.h"

namespace boss_test {

using bossbattle::BossHitCall;
using bossbattle::DamageOut;
using bossbattle::GirlObject;
using bossbattle::Monster;
using bossbattle::SkillKind;
using bossbattle::Team;
using combat_test::ScriptedRandom;

// Totals per kind; damage results handed out in order, then `fallback`.
class ScriptedBossModel final : public bossbattle::BossModel {
 public:
  std::map<SkillKind, int32_t> totals;
  std::deque<DamageOut> results;
  DamageOut fallback{100, 0, 0, 0, 0, 0};
  std::vector<BossHitCall> calls;

  int32_t SideTotal(const Team&, const GirlObject&, SkillKind kind) override {
    const auto it = totals.find(kind);
    // A kind without an entry counts as 0.
    return it == totals.end() ? 0 : it->second;
  }
  DamageOut GetDamage(const BossHitCall& call, Team&, GirlObject&, Monster&) override {
    // Recorded before the queue is looked at, so hits answered by `fallback` are counted as well.
    calls.push_back(call);
    if (results.empty()) return fallback;
    DamageOut out = results.front();
    results.pop_front();
    return out;
  }
};

// A roster of girls with ids 1..n, unique indexes 101.., damage 1000 each.
inline Team MakeTeam(int32_t n, int64_t hp = 10000) {
  Team t;
  for (int32_t i = 0; i < n; ++i) {
    GirlObject g;
    g.girlID = i + 1;
    g.girlUniqueID = 101 + i;
    g.damage = 1000;
    t.girlObjects.push_back(g);
  }
  t.MaxHP = t.BaseHP = t.CurHP = t.CurHP2 = hp;
  return t;
}

}  // namespace boss_test
