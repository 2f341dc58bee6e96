// Hits per second of the damage formula with realistic skill lists, and the stats of an
// account of 500 girls.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/checks.h"
#include "bench/support/game_wiring.h"
#include "game/data/combat/fighter_skills.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"
#include "tests/combat/table_writer.h"

namespace {

using GDM = GameDataManager;
using K = PlayerContentKinds::skillconditiontype;

using Tables = combat_test::TableWriter;

// 400 skill rows over the battle and stat kinds; one in five has a trigger chance.
void SkillRows(Tables& t) {
  using C = GDM::girlskilltemplate_;
  const K kinds[] = {K::attackpower,      K::attackpowerper,  K::critical_damage, K::defence,
                     K::defenceper,       K::reflectper,      K::evasion_rate,    K::Regeneration,
                     K::adddamage_pvp,    K::chainattack_2,   K::bleeding,        K::antiCridamage,
                     K::totalstatup,      K::statup_rich,     K::statup_manner,   K::statup_sexy,
                     K::girloriginDefence, K::damage_decrease_rate, K::deadlypoison,
                     K::adddamage_DimetionToDark};
  for (int32_t id = 1; id <= 400; ++id) {
    // Indexes run 1 to 19 and then 0, so row 20 is back at attackpower and each of the 20 kinds
    // gets 20 rows with different values.
    const K kind = kinds[id % std::size(kinds)];
    t.Cell(GDM::girlskilltemplate, id, C::conditiontype, std::to_string(Idx(kind)));
    t.Cell(GDM::girlskilltemplate, id, C::conditiontype2, std::to_string(id % 7));
    t.Cell(GDM::girlskilltemplate, id, C::upgradevalue, std::to_string(100 + id % 300));
    t.Cell(GDM::girlskilltemplate, id, C::upgradeaddvalue, std::to_string(id % 20));
    // Because 5 divides the 20 kinds, the chance falls on the same four every time, at indexes 0,
    // 5, 10 and 15: attackpower, reflectper, bleeding and statup_sexy. Adding or removing a kind
    // changes which ones carry it.
    t.Cell(GDM::girlskilltemplate, id, C::skillgoper, id % 5 == 0 ? "3500" : "");
  }
  for (int32_t id = 1; id <= 40; ++id) {
    t.Cell(GDM::illustrationTemplate, id, GDM::illustrationTemplate_::type, "-1");
    // Links run from 7 to 280, so each one lands on a skill row written above.
    t.Cell(GDM::illustrationTemplate, id, GDM::illustrationTemplate_::link, std::to_string(id * 7));
  }
}

// A girl's list of 30 own skills and 5 accessory skills.
std::string SkillList(int seed) {
  std::string list;
  for (int i = 0; i < 35; ++i) {
    if (!list.empty()) list += '*';
    // Entries are id_level pairs joined by '*'. The modulo keeps ids within the 400 rows, and
    // since 11 shares no factor with 400 the 35 ids of a list are all different. Seed 1 starts
    // "38_0*49_1*60_2".
    list += std::to_string(1 + (seed * 37 + i * 11) % 400) + "_" + std::to_string(i % 10);
  }
  return list;
}

std::string ItemPassives(int seed) {
  std::string list;
  for (int item = 0; item < 6; ++item) {
    if (!list.empty()) list += '*';
    // Each item gives two skill ids, each followed by a 0. For seed 3 the first item gives
    // "4_0_4_0" and the second "17_0_33_0".
    list += std::to_string(1 + (seed + item * 13) % 400) + "_0_" +
            std::to_string(1 + (seed + item * 29) % 400) + "_0";
  }
  return list;
}

std::string Illustrations() {
  std::string list;
  for (int id = 1; id <= 20; ++id) {
    if (!list.empty()) list += '*';
    // The second number cycles through 1 to 4, so the list starts "1_2*2_3*3_4*4_1". Only the
    // first 20 of the 40 illustration rows are used.
    list += std::to_string(id) + "_" + std::to_string(id % 4 + 1);
  }
  return list;
}

// Inputs shared by both hit benchmarks, so that their figures describe the same hit. The seeds
// differ per side, which gives attacker and defender different skills.
struct HitSetup {
  std::string atkSkills = SkillList(1), defSkills = SkillList(2);
  std::string atkPassive = ItemPassives(3), defPassive = ItemPassives(4);
  std::string illustration = Illustrations();
  playerinfo::HitInput in{.basedamage = 250000, .adddamage = 40000, .cricount = 1, .hitcount = 3,
                          .hurthp = 120000, .mycurhp = 400000, .enemycurhp = 500000,
                          .mymaxhp = 520000, .enemymaxhp = 610000,
                          .battleType = playerinfo::BattleType::PVP,
                          .attacker_girlGroup = "2", .defender_girlGroup = "3",
                          .enermyGirlDefense = 3000, .AttackerGrade = 6, .DefenderGrade = 5};
};

// The skill tables, a seeded source and two fresh team buffs, for one hit benchmark, on the
// wired game (reset again when it goes).
struct HitWorld {
  // Declared first, so the wiring is in place before the tables are filled and goes away after all
  // the other members.
  bench::GameWiring wiring;
  Tables tables;
  SeededRandomSource random{7};
  HitSetup s;
  playerinfo::Cteambuff tb, dt;
  HitWorld() {
    SkillRows(tables);
    // The rows must be applied before a benchmark builds fighters, because the skill lists hold
    // only row ids and levels.
    tables.Apply();
    // The game is handed the address of this object's own member, so a HitWorld has to stay where
    // it was constructed.
    SetGameRandom(&random);
    tb.init(false);
    dt.init(false);
  }
};

// Outside the timed loop: the loop's hits dealt damage, and the fighters' skills, read from
// the skill table, make a hit deal other damage than the same hit without them.
void CheckHits(benchmark::State& state, HitWorld& w, int64_t dealt) {
  if (!bench::Check(state, dealt > 0, "the hits dealt no damage")) return;
  // Computes one hit under fixed conditions: a source freshly seeded with 7 and copies of the team
  // buffs. Two calls therefore differ only in the skills passed in, and neither call changes the
  // state the other starts from.
  const auto hit = [&](const combat::FighterSkills& attacker, const combat::FighterSkills& defender) {
    SeededRandomSource random{7};
    SetGameRandom(&random);
    playerinfo::Cteambuff tb = w.tb, dt = w.dt;
    playerinfo::CBuff ab, db;
    ab.chainAttack_2_count = -1;
    const int64_t damage = playerinfo::getdamage(w.s.in, attacker, defender, ab, db, tb, dt).damage;
    // The local source dies when the lambda returns, so the world's own source has to be put back
    // first.
    SetGameRandom(&w.random);
    return damage;
  };
  const auto none = combat::FighterSkills::Build("", "", "");
  const auto attacker = combat::FighterSkills::Build(w.s.atkSkills, w.s.atkPassive, w.s.illustration);
  const auto defender = combat::FighterSkills::Build(w.s.defSkills, w.s.defPassive, w.s.illustration);
  // Tests for a difference and not for an increase, since the defender's skills may lower the
  // damage as well as the attacker's raise it.
  bench::Check(state, hit(attacker, defender) != hit(none, none), "the skills did not change a hit's damage");
}

void BM_HitPrepared(benchmark::State& state) {
  HitWorld w;
  // Both fighters are built once, before the loop, so the timing covers the damage formula without
  // the reading of the lists.
  const auto attacker = combat::FighterSkills::Build(w.s.atkSkills, w.s.atkPassive, w.s.illustration);
  const auto defender = combat::FighterSkills::Build(w.s.defSkills, w.s.defPassive, w.s.illustration);
  int64_t dealt = 0;
  for (auto _ : state) {
    // The fighters' own buffs start fresh for each hit, while the team buffs and the random source
    // are the world's and are not reset between iterations.
    playerinfo::CBuff ab, db;
    ab.chainAttack_2_count = -1;
    const auto r = playerinfo::getdamage(w.s.in, attacker, defender, ab, db, w.tb, w.dt);
    benchmark::DoNotOptimize(r);
    // The sum is what CheckHits later uses to tell that the loop really dealt damage.
    dealt += r.damage;
  }
  // One iteration is one hit, so the items per second are hits per second.
  state.SetItemsProcessed(state.iterations());
  CheckHits(state, w, dealt);
}
BENCHMARK(BM_HitPrepared);

// The same hit through the text form, which reads the six lists on every call.
void BM_HitFromText(benchmark::State& state) {
  HitWorld w;
  const HitSetup& s = w.s;
  int32_t chain, broken;
  int64_t reflect, poison, bomb;
  int64_t dealt = 0;
  for (auto _ : state) {
    playerinfo::CBuff ab, db;
    ab.chainAttack_2_count = -1;
    // The literals near the end ("2", "3", 3000, 6, 5) repeat the groups, defence and grades of
    // HitSetup::in. Change them together, or the two benchmarks no longer measure the same hit.
    const int64_t dmg = playerinfo::getdamage(
        s.in.basedamage, s.in.adddamage, s.in.cricount, s.atkSkills, s.defSkills, ab, db, w.tb,
        w.dt, 0, s.in.hitcount, false, s.in.hurthp, s.in.mycurhp, s.in.enemycurhp, 0, 0,
        s.in.mymaxhp, s.in.enemymaxhp, s.in.battleType, false, chain, broken, reflect, poison,
        bomb, 0, s.atkPassive, s.defPassive, s.illustration, s.illustration, "2", "3", 3000, 6, 5,
        -1);
    benchmark::DoNotOptimize(dmg);
    dealt += dmg;
  }
  state.SetItemsProcessed(state.iterations());
  CheckHits(state, w, dealt);
}
BENCHMARK(BM_HitFromText);

// An account of 500 girls over 100 girl ids, each with skills, food and two accessories,
// six equipped items, friendship bands, picnic rows and 20 illustrations.
void BM_AccountStats(benchmark::State& state) {
  bench::GameWiring wiring;
  Tables t;
  SkillRows(t);
  using G = GDM::somegirlTemplate_;
  for (int32_t id = 1; id <= 100; ++id) {
    t.Cell(GDM::somegirlTemplate, id, G::group, std::to_string(id % 8));
    // Grades 4 to 7, the same four that the friendship rows below cover.
    t.Cell(GDM::somegirlTemplate, id, G::grade, std::to_string(4 + id % 4));
    t.Cell(GDM::somegirlTemplate, id, G::type, std::to_string(id % 4));
    t.Cell(GDM::somegirlTemplate, id, G::rich, std::to_string(1000 + id));
    t.Cell(GDM::somegirlTemplate, id, G::manner, std::to_string(900 + id));
    t.Cell(GDM::somegirlTemplate, id, G::sexy, std::to_string(800 + id));
    t.Cell(GDM::somegirlTemplate, id, G::sameTextureGirlID, "0");
  }
  using F = GDM::GirlFriendshipTemplate_;
  for (int32_t row = 1; row <= 40; ++row) {
    // Integer division groups the rows in fours, one per grade: rows 1 to 4 have value 0, rows 5
    // to 8 have 100, and rows 37 to 40 have 900.
    t.Cell(GDM::GirlFriendshipTemplate, row, F::FriendshipValue, std::to_string((row - 1) / 4 * 100));
    t.Cell(GDM::GirlFriendshipTemplate, row, F::girlGrade, std::to_string(4 + (row - 1) % 4));
    t.Cell(GDM::GirlFriendshipTemplate, row, F::IncreaseCombat, "12.5");
    t.Cell(GDM::GirlFriendshipTemplate, row, F::IncreaseDef, "2");
  }
  using A = GDM::AccessoryTemplate_;
  for (int32_t id = 1; id <= 20; ++id) {
    // The ids reach 60 here and 100 on the next line, so both stay inside the 400 skill rows.
    t.Cell(GDM::AccessoryTemplate, id, A::statusskill1, std::to_string(id * 3));
    t.Cell(GDM::AccessoryTemplate, id, A::effectskill1, std::to_string(id * 5));
  }
  using I = GDM::itemTemplate_;
  for (int32_t id = 1; id <= 6; ++id) {
    t.Cell(GDM::itemTemplate, id, I::ID, std::to_string(id));
    t.Cell(GDM::itemTemplate, id, I::bigtype, std::to_string(id % 5));
    t.Cell(GDM::itemTemplate, id, I::rich, "120");
    t.Cell(GDM::itemTemplate, id, I::richrate, "5");
    t.Cell(GDM::itemTemplate, id, I::SetOptionID, std::to_string(id % 2 + 1));
    t.Cell(GDM::itemTemplate, id, I::addSkillIndex, std::to_string(id * 11));
    t.Cell(GDM::itemTemplate, id, I::addSkillIndex2, std::to_string(id * 13));
  }
  t.Apply();
  SeededRandomSource random(11);
  SetGameRandom(&random);
  playerinfo p;
  using M = playerinfo::ST_Inventory_memory;
  for (int32_t index = 1; index <= 500; ++index) {
    playerinfo::MemoryRecord r{};
    // Ids run from 1 to 100, so five girls share each id; index 100 and index 500 both give id 1.
    r.set(M::id, std::to_string(1 + index % 100));
    r.set(M::index, std::to_string(index));
    r.set(M::level, std::to_string(1 + index % 60));
    r.set(M::skillfriendship, std::to_string(index % 900));
    // Searching back from position 200 puts the cut on a separator, so no entry is split. At least
    // the last of the 35 entries is dropped, and the removed '*' is added back as a trailing one.
    r.set(M::skilldatas, SkillList(index).substr(0, SkillList(index).rfind('*', 200)) + "*");
    r.set(M::fooddatas, "10*20*30");
    // Each girl gets two keys of her own: girl 1 has 2 and 3, girl 500 has 1000 and 1001. The loop
    // below creates the records under the same keys.
    r.set(M::Accessory, std::to_string(index * 2) + "*" + std::to_string(index * 2 + 1) + "*0");
    r.set(M::mythStatup, "50");
    p.inventory_memory[index] = r;
    for (int32_t key : {index * 2, index * 2 + 1}) {
      playerinfo::AccessoryRecord a{};
      a.set(playerinfo::ST_Inventory_Accessory::id, std::to_string(1 + key % 20));
      a.set(playerinfo::ST_Inventory_Accessory::enchant, "3");
      p.inventory_Accessory[key] = a;
    }
  }
  for (int32_t slot = 0; slot < 6; ++slot) {
    playerinfo::ItemRecord item{};
    item[playerinfo::ST_Inventory_items::id] = slot + 1;
    item[playerinfo::ST_Inventory_items::level] = 5;
    p.inventory_item[100 + slot] = item;
    // Writes the item's inventory key, not its id, into the slot. Adding slot to itemslot_1 relies
    // on the six slot values being consecutive in the enum.
    p.Data_int[static_cast<size_t>(Idx(playerinfo::ST_characterdata_int::itemslot_1)) + slot] = 100 + slot;
  }
  // These two run once the inventory and slots are filled, and before the loop, so their cost
  // stays out of the timing.
  p.girlSkillEffectUp.calculatedata(false);
  p.groupstatup.calculatedata(false);
  int64_t total = 0;
  for (auto _ : state) {
    int64_t rich, sense, sexy;
    p.GetTotalStatScores(rich, sense, sexy);
    // Overwritten in each iteration, so the check after the loop sees the last total alone. The
    // table stats of one girl add up to at most 1100 + 1000 + 900 = 3000, against a threshold of
    // 400,000.
    total = rich + sense + sexy;
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["girls/s"] = benchmark::Counter(500.0 * state.iterations(), benchmark::Counter::kIsRate);
  // Every girl's table stats are in the total: far more than one girl's.
  bench::Check(state, total > 500 * 800, "the account's stats leave girls out");
  // The source is a local of this function, so the game must let go of it before it is destroyed.
  SetGameRandom(nullptr);
}
BENCHMARK(BM_AccountStats)->Unit(benchmark::kMillisecond);

}  // namespace
