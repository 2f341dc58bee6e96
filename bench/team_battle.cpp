// Nanoseconds per hit of the team battle kernel over the live damage formula: a long
// three-against-three fight of 1,000 half-turns, and a whole ten-fight instant series.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench/per_unit.h"
#include "bench/support/checks.h"
#include "bench/support/game_wiring.h"
#include "game/battle/team/pvp_instant_series.h"
#include "game/battle/team/team_battle_kernel.h"
#include "game/data/game_data_manager.h"
#include "game/data/random_source.h"
#include "tests/combat/table_writer.h"

namespace {

using GDM = GameDataManager;
using K = PlayerContentKinds::skillconditiontype;

// Skill rows of the kinds a PvP hit reads, a quarter of them with a trigger chance.
void Tables(combat_test::TableWriter& t) {
  using C = GDM::girlskilltemplate_;
  // Dealt out by id % 15, so the 300 rows hold 20 of each kind: id 1 is critical_rate, id 15 comes
  // round to attackpower.
  const K kinds[] = {K::attackpower,   K::critical_rate,   K::critical_damage, K::defence,
                     K::reflectper,    K::evasion_rate,    K::poisondamage,    K::bombdamage,
                     K::stun_rate,     K::chainattack_2,   K::bleeding,        K::damage_decrease_rate,
                     K::adddamage_pvp, K::finishattackspawnrate, K::girloriginDefence};
  for (int32_t id = 1; id <= 300; ++id) {
    const K kind = kinds[id % std::size(kinds)];
    t.Cell(GDM::girlskilltemplate, id, C::conditiontype, std::to_string(static_cast<int32_t>(kind)));
    t.Cell(GDM::girlskilltemplate, id, C::upgradevalue, std::to_string(50 + id % 250));
    // Uses the same modulus as the kind, so all rows of one kind share a value: 0 for attackpower,
    // 1 for critical_rate.
    t.Cell(GDM::girlskilltemplate, id, C::upgradeaddvalue, std::to_string(id % 15));
    // 4 and 15 share no factor, so the chance falls on 5 of the 20 rows of each kind; the other
    // rows get an empty cell.
    t.Cell(GDM::girlskilltemplate, id, C::skillgoper, id % 4 == 0 ? "4000" : "");
  }
  using G = GDM::somegirlTemplate_;
  // The two rosters use these ids, 1 to 3 and 4 to 6. Girl 3 gets group 3 and grade 6, girl 4
  // group 0 and grade 3.
  for (int32_t id = 1; id <= 6; ++id) {
    t.Cell(GDM::somegirlTemplate, id, G::group, std::to_string(id % 4));
    t.Cell(GDM::somegirlTemplate, id, G::grade, std::to_string(3 + id % 4));
  }
}

// Thirty skills of a girl.
std::string Skills(int32_t seed) {
  std::string list;
  for (int32_t i = 0; i < 30; ++i) {
    if (!list.empty()) list += '*';
    // Seed 1 starts the list as 54_0*61_1. The remainder plus 1 keeps ids within the table's 1 to
    // 300, and as i * 7 stays under 300, no id repeats within a list.
    list += std::to_string(1 + (seed * 53 + i * 7) % 300) + "_" + std::to_string(i % 8);
  }
  return list;
}

teambattle::Team Roster(int32_t firstId, std::string_view user) {
  teambattle::Team t;
  for (int32_t s = 0; s < 3; ++s) {
    teambattle::GirlObject& g = t.girls[static_cast<size_t>(s)];
    g.girlID = firstId + s;
    g.damage = 180'000 + 20'000 * s;
    g.girlDefense = 2'500;
    g.skilldatas = Skills(firstId + s);
  }
  // To fall within 1,000 half-turns a team would have to lose 4,000,000,000 HP in each on average.
  t.MaxHP = t.BaseHP = t.CurHP = t.CurHP2 = 4'000'000'000'000;
  t.addDamage = 40'000;
  t.userid = user;
  t.teambuff.init(false);
  return t;
}

// The skill tables and seeded sources on the wired game (reset again when it goes).
struct World {
  // Has to stay the first member: it resets the game before the tables and the random source go
  // in, and since members are destroyed in reverse, its closing reset runs last.
  bench::GameWiring wiring;
  combat_test::TableWriter tables;
  SeededRandomSource skillRandom{5};
  SeededRandomSource battleRandom{9};
  teambattle::LiveTeamBattleModel model;
  teambattle::TeamBattleKernel kernel{model, battleRandom};
  World() {
    Tables(tables);
    tables.Apply();
    // Hands out a member's address, which stays good because GameWiring's deleted copy also keeps
    // World from being copied or moved.
    SetGameRandom(&skillRandom);
  }
};

// Totals the hits over all iterations, as the divisor of ns_per_hit and as proof that fights took
// place.
class HitCount final : public teambattle::HitObserver {
 public:
  int64_t hits = 0;
  void OnHit(const teambattle::HitRecord&) override { ++hits; }
};

// Outside the timed loop: the fights made hits, and the last one left the enemy team below
// the HP it started with.
void CheckFights(benchmark::State& state, const HitCount& count, const teambattle::Team& enemyAfter,
                 const teambattle::Team& enemyBefore) {
  if (bench::Check(state, count.hits > 0, "the fights made no hit")) {
    bench::Check(state, enemyAfter.CurHP < enemyBefore.CurHP, "the hits left the enemy's HP as it was");
  }
}

void BM_ThousandHalfTurns(benchmark::State& state) {
  World w;
  HitCount count;
  w.kernel.SetObserver(&count);
  const teambattle::Team mine = Roster(1, "me"), enemy = Roster(4, "rival");
  const bench::PerUnit clock;
  for (auto _ : state) {
    // The fight wears down the kernel's own teams, so each iteration starts from fresh copies; the
    // copying is inside the timed loop.
    w.kernel.MyTeam = mine;
    w.kernel.EnemyTeam = enemy;
    benchmark::DoNotOptimize(w.kernel.ResolveHalfTurns(true, 1000));
  }
  clock.Report(state, "ns_per_hit", count.hits, 1e9);
  CheckFights(state, count, w.kernel.EnemyTeam, enemy);
}
BENCHMARK(BM_ThousandHalfTurns)->Unit(benchmark::kMillisecond);

// The yardstick of a live hit: the damage formula alone over the same girls' skills,
// prepared once, as the combat benchmark times it.
void BM_PreparedFormulaHit(benchmark::State& state) {
  World w;
  const teambattle::Team mine = Roster(1, "me"), enemy = Roster(4, "rival");
  const teambattle::GirlObject& a = mine.girls[0];
  const teambattle::GirlObject& d = enemy.girls[0];
  // Built ahead of the loop so that the timing covers getdamage and not the preparing of the skill
  // lists.
  const auto attacker = combat::FighterSkills::Build(a.skilldatas, mine.itemPassive, mine.illustration);
  const auto defender = combat::FighterSkills::Build(d.skilldatas, enemy.itemPassive, enemy.illustration);
  PlayerinfoCombat::HitInput in{.basedamage = a.damage, .adddamage = mine.addDamage, .cricount = 1, .hitcount = 1,
                                .mycurhp = mine.CurHP, .enemycurhp = enemy.CurHP, .mymaxhp = mine.MaxHP,
                                .enemymaxhp = enemy.MaxHP, .battleType = PlayerinfoCombat::BattleType::PVP,
                                .enermyGirlDefense = d.girlDefense};
  PlayerinfoCombat::Cteambuff tb = mine.teambuff, dt = enemy.teambuff;
  int64_t dealt = 0;
  for (auto _ : state) {
    // New buffs for each hit, so nothing left in them reaches the next. The input stays fixed as
    // well, so each hit is worked out at full HP; tb and dt are shared by all iterations.
    PlayerinfoCombat::CBuff ab, db;
    ab.chainAttack_2_count = -1;
    const auto r = PlayerinfoCombat::getdamage(in, attacker, defender, ab, db, tb, dt);
    benchmark::DoNotOptimize(r);
    dealt += r.damage;
  }
  bench::Check(state, dealt > 0, "the hits dealt no damage");
}
BENCHMARK(BM_PreparedFormulaHit);

// Swallows what the series sends, since the benchmark itself plays the replies.
class NullSeriesHost final : public teambattle::SeriesHost {
 public:
  void Send(std::string_view, std::string) override {}
  int64_t PvpCount() override { return 1; }
  void SeriesComplete(bool) override {}
};

void BM_Pvp10Series(benchmark::State& state) {
  World w;
  HitCount count;
  w.kernel.SetObserver(&count);
  NullSeriesHost host;
  teambattle::PvpInstantSeries series(w.kernel, host);
  teambattle::Team mine = Roster(1, "me"), enemy = Roster(4, "rival");
  // Real series fights end: HP a few dozen hits deep.
  mine.MaxHP = mine.BaseHP = mine.CurHP = mine.CurHP2 = 6'000'000;
  // Replaces the roster's huge HP so that fights can run to their end: at the first girl's plain
  // 180,000 damage, 5,500,000 HP lasts 31 hits.
  enemy.MaxHP = enemy.BaseHP = enemy.CurHP = enemy.CurHP2 = 5'500'000;
  const bench::PerUnit clock;
  for (auto _ : state) {
    series.StartPVP10(3);
    for (int32_t fight = 0; fight < teambattle::PvpInstantSeries::kPvp10Fights; ++fight) {
      // Start reply, result reply, then a step of time: this order carries the series through one
      // fight, with both teams passed in at full HP each time.
      series.OnStartReply(true, mine, enemy, 3);
      series.OnResultReply(true, 3);
      series.Advance(0.05f);
    }
  }
  clock.Report(state, "ns_per_hit", count.hits, 1e9);
  CheckFights(state, count, w.kernel.EnemyTeam, enemy);
}
BENCHMARK(BM_Pvp10Series)->Unit(benchmark::kMillisecond);

}  // namespace
