/*
 * Gives the team battle tests a kernel without real skill or damage formulas. A test fills two
 * rosters through MakeTeam, scripts side totals and damage results in ScriptedModel, and lets the
 * kernel ask for them. Kernel ties the parts together and tells the model which roster is mine.
 */
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/team/pvp_fight_clock.h"
#include "game/battle/team/team_battle_kernel.h"
#include "game/data/random_source.h"
#include "tests/combat/combat_support.h"

namespace battle_test {

using teambattle::DamageCall;
using teambattle::DamageOut;
using teambattle::GirlObject;
using teambattle::SkillKind;
using teambattle::Team;

using combat_test::ScriptedRandom;

// Side totals set per side and kind; damage results handed out in order, then `fallback`.
class ScriptedModel final : public teambattle::TeamBattleModel {
 public:
  // Sides are told apart by address, so this must point at the very Team the kernel passes; while
  // it is null, each side counts as the enemy.
  const Team* mine = nullptr;
  std::map<std::pair<bool, SkillKind>, int32_t> totals;
  std::deque<DamageOut> results;
  DamageOut fallback{100, 1, 0, 0, 0, 0};
  std::vector<DamageCall> calls;
  std::vector<int32_t> attackerIds;

  void Set(bool mySide, SkillKind kind, int32_t value) { totals[{mySide, kind}] = value; }
  int32_t SideTotal(const Team& side, SkillKind kind) override {
    const auto it = totals.find({&side == mine, kind});
    return it == totals.end() ? 0 : it->second;
  }
  DamageOut GetDamage(const DamageCall& call, GirlObject& attacker, GirlObject&, PlayerinfoCombat::Cteambuff&) override {
    calls.push_back(call);
    attackerIds.push_back(attacker.girlID);
    // The fallback is not used up, so a fight can go on for any number of hits.
    if (results.empty()) return fallback;
    DamageOut out = results.front();
    results.pop_front();
    return out;
  }
};

// A roster of filled slots (ids > 0), each with `damage`, at full HP.
inline Team MakeTeam(std::vector<int32_t> ids, int64_t hp, std::string userid = "enemy-1") {
  // Ids past the third are ignored, and with fewer than three the remaining slots keep their
  // defaults.
  Team t;
  for (size_t i = 0; i < ids.size() && i < 3; ++i) {
    t.girls[i].girlID = ids[i];
    t.girls[i].damage = 1000;
  }
  t.MaxHP = t.BaseHP = t.CurHP = t.CurHP2 = hp;
  t.userid = std::move(userid);
  return t;
}

// The kernel is built from model and random, so both are declared before it. Do not copy this
// struct: the copied model would still point at the first one's MyTeam.
struct Kernel {
  ScriptedRandom random;
  ScriptedModel model;
  teambattle::TeamBattleKernel kernel{model, random};
  Kernel() { model.mine = &kernel.MyTeam; }
};

}  // namespace battle_test
