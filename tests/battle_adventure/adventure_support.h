#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/adventure/battlefield_adventure.h"
#include "tests/combat/combat_support.h"
#include "tests/support/adventure_fakes.h"

namespace adventure_test {

using adventure::battlefieldstate;
using adventure::GirlObject;
using adventure::StageRow;
using adventure::Team;
using teambattle::DamageCall;
using teambattle::DamageOut;
using teambattle::SkillKind;

// Side totals per side and kind; damages handed out in order per side, then `fallback`.
class ScriptedModel final : public teambattle::TeamBattleModel {
 public:
  const Team* mine = nullptr;
  std::map<std::pair<bool, SkillKind>, int32_t> totals;
  std::map<bool, std::deque<DamageOut>> results;
  std::map<bool, DamageOut> fallback{{true, DamageOut{0, 1, 0, 0, 0, 0}}, {false, DamageOut{0, 1, 0, 0, 0, 0}}};
  std::vector<bool> attackers;  // true: my side struck
  // Runs inside the formula, as the breakers' rebuild request does.
  std::function<void(GirlObject& attacker, GirlObject& defender)> inside;

  void Set(bool mySide, SkillKind kind, int32_t value) { totals[{mySide, kind}] = value; }
  int32_t SideTotal(const Team& side, SkillKind kind) override {
    const auto it = totals.find({&side == mine, kind});
    return it == totals.end() ? 0 : it->second;
  }
  DamageOut GetDamage(const DamageCall& call, GirlObject& a, GirlObject& d, PlayerinfoCombat::Cteambuff&) override {
    const bool me = call.attacker == mine;
    attackers.push_back(me);
    if (inside) inside(a, d);
    std::deque<DamageOut>& q = results[me];
    if (q.empty()) return fallback[me];
    DamageOut out = q.front();
    q.pop_front();
    return out;
  }
};

inline Team Roster(std::vector<int32_t> ids, int64_t hp) {
  Team t;
  for (size_t i = 0; i < ids.size() && i < 3; ++i) {
    t.girls[i].girlID = ids[i];
    t.girls[i].damage = 1000;
  }
  t.MaxHP = t.BaseHP = t.CurHP = t.CurHP2 = hp;
  return t;
}

// A stage of enemies given as (id, hp) cells; an empty text is an empty cell.
inline StageRow Stage(std::vector<std::pair<std::string, std::string>> enemies, std::vector<std::string> guides = {}) {
  StageRow row;
  row.id = 12;
  for (size_t k = 0; k < enemies.size() && k < adventure::kEnemySlots; ++k) {
    row.stage[k] = enemies[k].first;
    row.hp[k] = enemies[k].second;
    row.damage[k] = "500";
  }
  for (size_t k = 0; k < guides.size() && k < adventure::kEnemySlots; ++k) row.guide[k] = guides[k];
  return row;
}

// Scripted draws, then the top of each range asked (no critical, the last talk line).
class Rolls final : public RandomSource {
 public:
  std::deque<int32_t> script;
  int draws = 0;
  int32_t Range(int32_t lo, int32_t hi) override {
    ++draws;
    if (script.empty()) return hi > lo ? hi - 1 : lo;
    const int32_t v = script.front();
    script.pop_front();
    EXPECT_TRUE(v >= lo && v < hi) << "scripted draw " << v << " outside [" << lo << ", " << hi << ")";
    return v;
  }
};

class AdventureTest : public combat_test::CombatTest {
 protected:
  FakeHost host;
  FakeSource source;
  Rolls rolls;
  ScriptedModel model;
  std::unique_ptr<battlefieldadventure> battle;

  AdventureTest() {
    source.team = Roster({1, 2, 3}, 3000);
  }
  battlefieldadventure& Start(const StageRow& row) {
    battle = std::make_unique<battlefieldadventure>(host, source, rolls, &model);
    model.mine = &battle->MyTeam();
    EXPECT_TRUE(battle->Init(row, 1, 100));
    return *battle;
  }
  // Frames of `dt` real seconds until `seconds` have passed.
  void Run(float seconds, float dt = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) battle->Frame(dt);
  }
  // Frames until the state is `s`; false after `seconds` without it.
  bool RunUntil(battlefieldstate s, float seconds = 60, float dt = 0.05f) {
    for (float t = 0; t < seconds; t += dt) {
      if (battle->battlestate == s) return true;
      battle->Frame(dt);
    }
    return battle->battlestate == s;
  }
  // Frames while `go` holds.
  template <class F>
  void RunWhile(F go, int frames = 4000, float dt = 0.05f) {
    for (int i = 0; i < frames && go(); ++i) battle->Frame(dt);
  }
  static DamageOut Dmg(int64_t d, int64_t reflect = 0) { return DamageOut{d, 1, 0, reflect, 0, 0}; }
};

}  // namespace adventure_test
