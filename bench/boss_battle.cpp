// A boss battle's one-kill: every girl of a 30-girl roster strikes the crack's boss in one
// sequence (a critical step and a hit each), as the battle runs it, with one skill model
// for the whole battle as the battles keep it, and with a fresh model for every call.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/per_unit.h"
#include "bench/support/checks.h"
#include "bench/support/game_wiring.h"
#include "game/battle/boss/boss_hit.h"
#include "game/battle/boss/one_kill.h"
#include "game/data/game_data_manager.h"
#include "game/data/random_source.h"
#include "tests/combat/table_writer.h"

namespace {

using GDM = GameDataManager;
using K = PlayerContentKinds::skillconditiontype;

constexpr int32_t kRoster = 30;

// Skill rows of the kinds a boss hit reads, a third of them with a trigger chance.
void BossTables(combat_test::TableWriter& t) {
  using C = GDM::girlskilltemplate_;
  const K kinds[] = {K::attackpower,   K::critical_rate,        K::critical_damage,  K::poisondamage,
                     K::bombdamage,    K::stun_rate,            K::bloodsucking_rate, K::deadlypoison,
                     K::adddamage_dimentioncrack, K::finishattackspawnrate, K::attackpowerper,
                     K::pluscriticaldamage};
  for (int32_t id = 1; id <= 240; ++id) {
    const K kind = kinds[id % std::size(kinds)];
    t.Cell(GDM::girlskilltemplate, id, C::conditiontype, std::to_string(static_cast<int32_t>(kind)));
    t.Cell(GDM::girlskilltemplate, id, C::upgradevalue, std::to_string(kind == K::bloodsucking_rate ? 0 : 40 + id % 200));
    t.Cell(GDM::girlskilltemplate, id, C::upgradeaddvalue, std::to_string(id % 9));
    t.Cell(GDM::girlskilltemplate, id, C::skillgoper, id % 3 == 0 ? "3000" : "");
  }
  using G = GDM::somegirlTemplate_;
  for (int32_t id = 1; id <= kRoster; ++id) t.Cell(GDM::somegirlTemplate, id, G::group, std::to_string(id % 5));
}

bossbattle::Team Roster() {
  bossbattle::Team t;
  for (int32_t i = 0; i < kRoster; ++i) {
    bossbattle::GirlObject g;
    g.girlID = i + 1;
    g.girlUniqueID = 1000 + i;
    g.damage = 150'000 + 3'000 * i;
    g.girlPowerUpPer = i % 4 * 5;
    for (int32_t s = 0; s < 30; ++s) {
      if (s > 0) g.skilldatas += '*';
      g.skilldatas += std::to_string(1 + (i * 31 + s * 7) % 240) + "_" + std::to_string(s % 6);
    }
    t.girlObjects.push_back(std::move(g));
  }
  t.itemPassive = "12_0_25_0*40_0_77_0";
  t.MaxHP = t.BaseHP = t.CurHP = t.CurHP2 = 3'000'000;
  t.addDamage = 30'000;
  t.teambuff.init(false);
  return t;
}

// One one-kill from the first girl; `fresh` makes a model for every critical step and hit.
int64_t OneKillRun(bossbattle::Team& team, bossbattle::Monster& boss, RandomSource& random, bool fresh,
                   bossbattle::LiveBossModel& held, int64_t& hits) {
  bossbattle::OneKill oneKill;
  team.TurnIdex = 0;
  team.teamCriCount = 0;
  if (!oneKill.Begin("", team)) return 0;
  int32_t attacks = 0;
  const auto model = [&]() -> std::unique_ptr<bossbattle::LiveBossModel> {
    return fresh ? std::make_unique<bossbattle::LiveBossModel>() : nullptr;
  };
  for (;;) {
    {
      const auto own = model();
      bossbattle::CriticalStep(own ? *own : held, random, team);
    }
    const int32_t c = team.teamCriCount;
    const auto request = oneKill.Step(team, 1, [&](bossbattle::GirlObject& g) {
      const auto own = model();
      const bossbattle::BossHit hit = bossbattle::PcHitEnemy(
          own ? *own : held, random, team, boss, attacks, c,
          bossbattle::PoweredAttack(g.damage, g.girlPowerUpPer, g.TotalgirlPowerUpPer),
          bossbattle::BattleType::DimentionCrack, bossbattle::Reporting::doubledHalf);
      ++hits;
      return bossbattle::OneKill::Hit{hit.sent, c};
    });
    if (request) break;
  }
  return oneKill.rankPoint;
}

void BM_OneKill(benchmark::State& state) {
  bench::GameWiring wiring;
  combat_test::TableWriter tables;
  BossTables(tables);
  tables.Apply();
  SeededRandomSource skillRandom{5}, battleRandom{9};
  SetGameRandom(&skillRandom);
  const bool fresh = state.range(0) != 0;
  const bossbattle::Team start = Roster();
  bossbattle::LiveBossModel held;
  int64_t hits = 0;
  constexpr int64_t kBossHP = 4'000'000'000'000;
  bossbattle::Monster boss;
  const bench::PerUnit clock;
  for (auto _ : state) {
    bossbattle::Team team = start;
    boss = bossbattle::Monster();
    boss.SetData(kBossHP, kBossHP);
    benchmark::DoNotOptimize(OneKillRun(team, boss, battleRandom, fresh, held, hits));
  }
  clock.Report(state, "ns_per_hit", hits, 1e9);
  state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  // Every girl of the roster struck in every one-kill, and the last one took HP from the boss.
  if (bench::CheckCount(state, "hits of the one-kills", hits, static_cast<int64_t>(state.iterations()) * kRoster)) {
    bench::Check(state, boss.CurHP < kBossHP, "the one-kill left the boss's HP as it was");
  }
  SetGameRandom(nullptr);
}
// Argument: 1 a model per call; 0 one model for the battle, as the battles keep it.
BENCHMARK(BM_OneKill)->ArgName("model_per_call")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
