// Time per duel of an all-clear run: my girl against 30 enemy girls in turn, each duel
// at most 100 half-turns over the live damage formula.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/per_unit.h"
#include "bench/support/checks.h"
#include "bench/support/game_wiring.h"
#include "game/battle/dirtyfight/dirty_fight_duel.h"
#include "game/data/game_data_manager.h"
#include "game/data/random_source.h"
#include "tests/combat/table_writer.h"

namespace {

using GDM = GameDataManager;
using K = PlayerContentKinds::skillconditiontype;

constexpr int32_t kEnemies = 30;

// A duel girl's skills: 24 rows cycling over the kinds a duel hit reads.
std::string DuelSkills(int32_t girl) {
  std::string list;
  for (int32_t i = 0; i < 24; ++i) list += (i ? "*" : "") + std::to_string(1 + (girl * 31 + i * 11) % 120) + "_" + std::to_string(i % 6);
  return list;
}

teambattle::Team Fighter(int32_t girlId, int64_t damage, int64_t hp) {
  teambattle::Team t;
  teambattle::GirlObject& g = t.girls[0];
  g.girlID = girlId;
  g.damage = damage;
  g.girlDefense = 2'000;
  g.skilldatas = DuelSkills(girlId);
  t.MaxHP = t.BaseHP = t.CurHP = t.CurHP2 = hp;
  t.teambuff.init(false);
  return t;
}

void BM_AllClearThirtyEnemies(benchmark::State& state) {
  bench::GameWiring wiring;
  combat_test::TableWriter tables;
  const K kinds[] = {K::attackpower, K::critical_rate, K::defence,  K::poisondamage,
                     K::stun_rate,   K::bombdamage,    K::reflectper, K::finishattackspawnrate};
  for (int32_t id = 1; id <= 120; ++id) {
    using C = GDM::girlskilltemplate_;
    tables.Cell(GDM::girlskilltemplate, id, C::conditiontype, std::to_string(static_cast<int32_t>(kinds[id % 8])));
    tables.Cell(GDM::girlskilltemplate, id, C::upgradevalue, std::to_string(40 + id % 200));
    tables.Cell(GDM::girlskilltemplate, id, C::skillgoper, id % 3 == 0 ? "5000" : "");
  }
  tables.Apply();
  SeededRandomSource skillRandom{3}, battleRandom{11}, firstPick{17};
  SetGameRandom(&skillRandom);
  dirtyfight::LiveDuelModel model;
  dirtyfight::Duel duel(model, battleRandom, dirtyfight::League::server);
  const teambattle::Team mine = Fighter(1, 400'000, 50'000'000);
  int64_t duels = 0;
  int64_t won = 0;
  const bench::PerUnit clock;
  for (auto _ : state) {
    // The run's order: each enemy girl in turn, until the first lost duel.
    int32_t beaten = 0;
    for (int32_t i = 0; i < kEnemies; ++i) {
      duel.SetFighters(mine, Fighter(2 + i % 5, 150'000, 3'000'000));
      ++duels;
      if (duel.Fight(firstPick) == teambattle::Outcome::lose) break;
      ++beaten;
    }
    benchmark::DoNotOptimize(beaten);
    won += beaten;
  }
  clock.Report(state, "us_per_duel", duels, 1e6);
  // A duel is won only by hits that take the enemy's HP to nothing.
  bench::Check(state, won > 0, "no duel was won");
  SetGameRandom(nullptr);
}
BENCHMARK(BM_AllClearThirtyEnemies)->Unit(benchmark::kMillisecond);

}  // namespace
