// The damage formula against an independent plain evaluation of the same text, over
// many seeded random hits. The reference gets its kind totals from its own list
// helpers over the same skill rows; both sides draw from sources that answer by the
// range asked, so the draws agree however many each side makes and in what order.
#include <random>
#include <sstream>

#include "engine/core/log.h"
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/battle/adventure/battlefield_adventure.h"
#include "game/data/combat/list_text.h"
#include "tests/combat/combat_support.h"
#include "tests/support/adventure_fakes.h"
#include "tests/combat_reference/reference_damage.h"

namespace combat_test {
namespace {

using CBuff = playerinfo::CBuff;
using Cteambuff = playerinfo::Cteambuff;

// One answer per range: a chance draw in [0, 10000) and a bleeding length in [1, 6).
struct RangeAnswers {
  // Within a case all chance draws get this same number, so a chance of 4000 holds for every row
  // or for none. That costs some variety but makes the outcome independent of how many draws each
  // side makes.
  int32_t chance = 0;
  int32_t length = 1;
  // Ranges are half-open, as in the game's source. Any other range means that a side draws
  // something this test does not know about.
  int32_t Answer(int32_t lo, int32_t hi) const {
    if (lo == 0 && hi == 10000) return chance;
    if (lo == 1 && hi == 6) return length;
    // Records the failure without stopping, then answers with a value inside the range so that the
    // case can run to its end.
    ADD_FAILURE() << "unexpected draw range [" << lo << ", " << hi << ")";
    return lo;
  }
};

// Gives the game the answers that the reference gets through a lambda. The test replaces `answers`
// for each case.
class AnsweringRandom final : public RandomSource {
 public:
  RangeAnswers answers;
  int32_t Range(int32_t lo, int32_t hi) override { return answers.Answer(lo, hi); }
};

// The kinds the generator gives skill rows: those a hit reads, the chain and shield
// kinds, and a few that a hit ignores.
constexpr K kKinds[] = {
    K::attackpower, K::attackpowerper, K::defence, K::defenceper, K::defence_basehpper,
    K::girloriginDefence, K::pluscriticaldamage, K::critical_damage, K::critical_continue_damage,
    K::finishattackattackrate, K::antiCridamage, K::bleeding, K::bleedingforcount, K::bleedproof,
    K::Regeneration, K::adddamagebatterpower, K::adddamageLesspower, K::adddamage_50permyhp,
    K::adddamage_dimentioncrack, K::adddamage_dirtyfight, K::adddamage_pvp,
    K::adddamage_legenddungeon, K::adddamage_mysterydungeon, K::adddamage_onepunch,
    K::adddamage_DimetionToDark, K::adddamage_DarkToCelestial, K::adddamage_CelestialToDimetion,
    K::damage_decrease_enemybest1, K::damage_decrease_betterpower, K::chainattack_addcount_private,
    K::evasion_rate, K::damage_decrease_rate, K::reflectper, K::deadlypoison,
    K::Regeneration_decrease_rate, K::damage_decrease_reflect, K::addDamageLowGrade,
    K::addDefenseLowGrade, K::chainattack_2, K::chainattack_2_once, K::totalstatup, K::stun_rate};

// Makes all random input of a case from one seed. Values depend on the order of the calls, so
// adding or moving a call changes everything drawn after it in the same case.
class Generator {
 public:
  explicit Generator(uint64_t seed) : rng_(seed) {}
  // Both ends are included, unlike in RandomSource::Range, where the upper end is left out.
  int32_t Int(int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng_); }
  int64_t Long(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng_); }
  // Int gives 0 to 99, so 30 holds for exactly the 30 values 0 to 29.
  bool Chance(int percent) { return Int(0, 99) < percent; }
  template <class T, size_t N>
  const T& Pick(const T (&items)[N]) {
    // The array size is deduced from the argument, so the index stays within 0 to N - 1 without a
    // separate length.
    return items[static_cast<size_t>(Int(0, static_cast<int32_t>(N) - 1))];
  }

 private:
  std::mt19937_64 rng_;
};

// Skill ids run from 1 to this number. Ids above it are left for the skills that illustrations
// link to, and id 0 has no row on either side.
constexpr int32_t kSkillRows = 80;
constexpr int32_t kIllustrationRows = 12;

// The same skill rows for both sides: numbers for the game's catalog, text cells for
// the reference's tables.
void MakeTables(Generator& g, combat::SkillCatalog& mine, refdmg::SkillTables& theirs) {
  // Each row is drawn once and written twice, so a difference in the results cannot come from the
  // data.
  for (int32_t id = 1; id <= kSkillRows; ++id) {
    combat::SkillRow row;
    row.usable = true;
    row.conditiontype = Idx(g.Pick(kKinds));
    // Negative values, but no negative shield-break points: the game lets no shield
    // stop a negative number of units, where the reference takes the min() as it stands.
    const bool shieldBreak = row.conditiontype == Idx(K::chainattack_addcount_private);
    // Roughly one row in ten lowers its kind instead of raising it, which reaches the paths where
    // totals fall below zero.
    row.upgradevalue = g.Chance(10) && !shieldBreak ? g.Int(-500, 0) : g.Int(0, 6000);
    row.upgradeaddvalue = g.Int(0, 60);
    row.skillgoper = g.Chance(30) ? g.Int(1, 10000) : 0;
    mine.SetSkill(id, row);
    // The cells go in the order kind, value, increase per level, chance. A row without a chance is
    // written as an empty cell or as "0", and the reference has to treat both as the game's 0.
    theirs.girlskilltemplate[id] = {std::to_string(row.conditiontype), std::to_string(row.upgradevalue),
                                    std::to_string(row.upgradeaddvalue),
                                    row.skillgoper == 0 ? (g.Chance(50) ? "" : "0")
                                                        : std::to_string(row.skillgoper)};
  }
  for (int32_t id = 1; id <= kIllustrationRows; ++id) {
    // Some illustrations link to a skill of kind -1, which counts for every kind.
    int32_t link = g.Int(1, kSkillRows);
    // Holds for ids 4, 8 and 12, which get skills 84, 88 and 92. These lie outside the ids
    // MakeLists draws for skills and items, so kind -1 enters through illustrations alone.
    if (id % 4 == 0) {
      link = kSkillRows + id;
      combat::SkillRow row;
      row.usable = true;
      row.conditiontype = -1;
      row.upgradevalue = g.Int(0, 300);
      row.upgradeaddvalue = g.Int(0, 20);
      mine.SetSkill(link, row);
      theirs.girlskilltemplate[link] = {"-1", std::to_string(row.upgradevalue),
                                        std::to_string(row.upgradeaddvalue), ""};
    }
    mine.SetIllustration(id, {.present = true, .type = -1, .link = link});
    theirs.illustrationLink[id] = std::to_string(link);
  }
}

// Builds one fighter's three lists. Ids are drawn independently, so the same skill may occur
// several times in a list and has to count each time on both sides.
refdmg::SideLists MakeLists(Generator& g) {
  refdmg::SideLists lists;
  const int skills = g.Int(0, 36);
  for (int i = 0; i < skills; ++i) {
    if (!lists.skilldatas.empty()) lists.skilldatas += '*';
    // An occasional 0_0 stands for an entry whose id has no row, which both sides must pass over.
    lists.skilldatas += g.Chance(8) ? std::string("0_0")
                                    : std::to_string(g.Int(1, kSkillRows)) + "_" + std::to_string(g.Int(0, 10));
  }
  // Leaves a separator at the end, or a list that is nothing but a separator when no skill was
  // drawn, so that empty parts are covered.
  if (g.Chance(30)) lists.skilldatas += '*';
  const int items = g.Int(0, 6);
  for (int i = 0; i < items; ++i) {
    if (!lists.itemPassive.empty()) lists.itemPassive += '*';
    // Id 0 can come up here as well. With the second pair below, one item reads like 12_0_57_0:
    // id, level, id, level.
    lists.itemPassive += std::to_string(g.Int(0, kSkillRows)) + "_0";
    if (g.Chance(60)) lists.itemPassive += "_" + std::to_string(g.Int(1, kSkillRows)) + "_0";
  }
  const int cards = g.Int(0, 5);
  for (int i = 0; i < cards; ++i) {
    if (!lists.illustration.empty()) lists.illustration += '*';
    lists.illustration += std::to_string(g.Int(1, kIllustrationRows)) + "_" + std::to_string(g.Int(1, 4));
  }
  return lists;
}

// A well-formed timed-debuff list of break kinds 1 and 2.
std::string Debuffs(Generator& g) {
  // Kinds run from 1 to 3 and times from -1 to 3, so a list can hold spent entries, kinds that
  // neither breaker uses, and the same kind twice.
  std::string list;
  const int n = g.Int(0, 2);
  for (int i = 0; i < n; ++i) {
    if (!list.empty()) list += '&';
    list += std::to_string(g.Int(1, 3)) + "#" + std::to_string(g.Int(-1, 3));
  }
  return list;
}

// Empty half of the time, otherwise chance*length. The chance covers both ends: 0 can never hold
// and 10000 holds for any draw below it.
std::string Breaker(Generator& g) {
  return g.Chance(50) ? std::string() : std::to_string(g.Int(0, 10000)) + "*" + std::to_string(g.Int(1, 5));
}

refdmg::FighterBuff MakeFighter(Generator& g) {
  refdmg::FighterBuff b;
  // Zero is listed twice to make it the most frequent, at two in five. The value -1 is in the list
  // because a double hit also works with that count.
  const int32_t charges[] = {-1, 0, 0, 1, 2};
  b.chainAttack_2_count = g.Pick(charges);
  b.damage_pass_count_private = g.Chance(40) ? g.Int(1, 3) : 0;
  b.bleeding_count = g.Chance(30) ? g.Int(1, 3) : 0;
  b.bleedbefore_count = g.Int(0, 1);
  // Drawn independently of the count above, so a bleeding may be running with a share of 0, and a
  // share may be set with nothing running.
  b.bleeding_HPper = g.Chance(50) ? g.Int(0, 2500) : 0;
  b.chainAttack_addcount_private = g.Chance(30) ? g.Int(1, 3) : 0;
  b.MysteryDungeondamagePassCount = g.Chance(30) ? g.Int(1, 2) : 0;
  b.MysteryDungeonRaidChainAttack = g.Chance(30) ? g.Int(1, 3) : 0;
  b.MysteryDungeonHpRateAttack = g.Chance(30) ? g.Int(1, 400) : 0;
  b.monster_itembreaker = Breaker(g);
  b.monster_accbreaker = Breaker(g);
  b.accbroken = g.Chance(20) ? 1 : 0;
  b.validtime_debuff = Debuffs(g);
  return b;
}

// A group may be absent or present with a value, possibly 0, so lookups of a missing group are
// exercised along with real ones.
std::map<int32_t, int32_t> GroupMap(Generator& g, int32_t hi) {
  std::map<int32_t, int32_t> map;
  for (int32_t group = 0; group <= 3; ++group) {
    if (g.Chance(30)) map[group] = g.Int(0, hi);
  }
  return map;
}

refdmg::TeamBuff MakeTeam(Generator& g, bool mystery) {
  refdmg::TeamBuff t;
  t.defence = g.Chance(50) ? g.Int(0, 800) : 0;
  t.cridamage = g.Chance(40) ? g.Int(0, 4000) : 0;
  // Goes past 10000 on purpose, as does the next field, so that the limit on reductions is
  // reached.
  t.damage_decrease_reflect = g.Chance(30) ? g.Int(0, 12000) : 0;
  t.regeneration_decrease = g.Chance(30) ? g.Int(0, 12000) : 0;
  t.itembroken = g.Chance(20) ? 1 : 0;
  t.validtime_debuff_team = Debuffs(g);
  t.reflect_group = GroupMap(g, 3000);
  t.cridamage_group = GroupMap(g, 3000);
  t.adddamage_50permyhp_increaseper_group = GroupMap(g, 5000);
  t.damage_decrease_reflect_group = GroupMap(g, 6000);
  t.regeneration_decrease_group = GroupMap(g, 6000);
  t.poisondamage = g.Chance(30) ? g.Long(1, 5000) : 0;
  // Independent of the poison itself and may be larger than it: a step of 500 on a poison of 20
  // has to end the same way on both sides.
  t.poisonminusdamage = g.Chance(50) ? g.Long(0, 500) : 0;
  t.bombdamage = g.Chance(20) ? g.Long(1, 3000) : 0;
  // Only the mystery shield takes the team shield below 0.
  t.damagePassCount = g.Chance(40) ? g.Int(mystery ? -2 : 0, 3) : 0;
  // Other modes stop at the first test and make no draw here. The case stays repeatable, because
  // the mode itself comes from the same generator.
  t.raidShieldCount = mystery && g.Chance(50) ? g.Int(0, 3) : 0;
  return t;
}

// Used in both directions of the test: to give the game the reference's starting state, and to
// turn the reference's final state into the type Describe prints. A field missing here would start
// the two sides apart.
CBuff ToMine(const refdmg::FighterBuff& r) {
  CBuff b;
  b.chainAttack_2_count = r.chainAttack_2_count;
  b.damage_pass_count_private = r.damage_pass_count_private;
  b.bleeding_count = r.bleeding_count;
  b.bleedbefore_count = r.bleedbefore_count;
  b.bleedingdamage = r.bleedingdamage;
  b.bleeding_HPper = r.bleeding_HPper;
  b.bleedproof_getAttack = r.bleedproof_getAttack;
  b.chainAttack_addcount_private = r.chainAttack_addcount_private;
  b.MysteryDungeondamagePassCount = r.MysteryDungeondamagePassCount;
  b.MysteryDungeonRaidChainAttack = r.MysteryDungeonRaidChainAttack;
  b.MysteryDungeonHpRateAttack = r.MysteryDungeonHpRateAttack;
  b.monster_chainattack = r.monster_chainattack;
  b.monster_itembreaker = r.monster_itembreaker;
  b.monster_accbreaker = r.monster_accbreaker;
  b.accbroken = r.accbroken;
  b.validtime_buff = r.validtime_buff;
  b.validtime_debuff = r.validtime_debuff;
  return b;
}

Cteambuff ToMine(const refdmg::TeamBuff& r) {
  Cteambuff t;
  // Comes first, since the copied values have to replace what init sets and not the other way
  // round.
  t.init(false);
  t.richrate = r.richrate;
  t.mannerrate = r.mannerrate;
  t.sexyrate = r.sexyrate;
  t.defence = r.defence;
  t.crirate = r.crirate;
  t.cridamage = r.cridamage;
  t.damage_decrease_reflect = r.damage_decrease_reflect;
  t.regeneration_decrease = r.regeneration_decrease;
  t.itembroken = r.itembroken;
  t.validtime_buff_team = r.validtime_buff_team;
  t.validtime_debuff_team = r.validtime_debuff_team;
  t.reflect_group = r.reflect_group;
  t.cridamage_group = r.cridamage_group;
  t.adddamage_50permyhp_increaseper_group = r.adddamage_50permyhp_increaseper_group;
  t.damage_decrease_reflect_group = r.damage_decrease_reflect_group;
  t.regeneration_decrease_group = r.regeneration_decrease_group;
  t.poisondamage = r.poisondamage;
  t.poisonminusdamage = r.poisonminusdamage;
  t.bombdamage = r.bombdamage;
  t.deadlypoisondamage = r.deadlypoisondamage;
  t.sturn = r.sturn;
  t.cri_defeasancecount = r.cri_defeasancecount;
  t.damagePassCount = r.damagePassCount;
  t.raidShieldCount = r.raidShieldCount;
  t.additionaldamagePassCount = r.additionaldamagePassCount;
  t.GetadditionaldamagePassCountPercent = r.GetadditionaldamagePassCountPercent;
  return t;
}

// The fields a hit may change, as one line, for both sides alike.
std::string Describe(const CBuff& b) {
  // Both sides are compared through this text, so a field left out here can differ without failing
  // the test.
  std::ostringstream s;
  s << "double=" << b.chainAttack_2_count << " private=" << b.damage_pass_count_private
    << " bleed=" << b.bleeding_count << "/" << b.bleedbefore_count << "/" << b.bleedingdamage << "/"
    << b.bleeding_HPper << " proof=" << b.bleedproof_getAttack << " break=" << b.chainAttack_addcount_private
    << " raid=" << b.MysteryDungeonRaidChainAttack << " acc=" << b.accbroken << " '" << b.validtime_debuff << "'";
  return s.str();
}
std::string Describe(const Cteambuff& t) {
  std::ostringstream s;
  s << "shield=" << t.damagePassCount << " raid=" << t.raidShieldCount << " items=" << t.itembroken << " '"
    << t.validtime_debuff_team << "' poison=" << t.poisondamage << "/" << t.poisonminusdamage
    << " bomb=" << t.bombdamage;
  return s.str();
}

// Only the item passives of kind bleedingforcount: the game applies the larger-of rule
// to those alone, where the reference (its choice 15) applies it to every passive.
std::string BleedCountPassives(const std::string& list, const refdmg::SkillTables& tables) {
  // The reference keeps kinds as text, so the number is turned into text once for the comparison
  // below.
  const std::string kind = std::to_string(Idx(K::bleedingforcount));
  std::string out;
  for (const auto part : combat_text::Split(list, '*')) {
    const auto fields = combat_text::Split(part, '_');
    // Steps by two, because ids and levels alternate within an item. The level is skipped here and
    // written back as 0, which is the level MakeLists gives all items.
    for (size_t i = 0; i < fields.size(); i += 2) {
      const auto id = combat_text::ParseInt(fields[i]);
      // A field that is not a number and an id without a row both end up as end(), so one test
      // below skips either.
      const auto row = id ? tables.girlskilltemplate.find(*id) : tables.girlskilltemplate.end();
      if (row == tables.girlskilltemplate.end() || row->second.conditiontype != kind) continue;
      if (!out.empty()) out += '*';
      out += std::string(fields[i]) + "_0";
    }
  }
  return out;
}

class DifferentialTest : public CombatTest {};

// Each case makes random tables, lists and buffs, plays the hit in the text form, the prepared
// form and the reference, and compares the damage, the side effects and the state left behind.
TEST_F(DifferentialTest, RandomHitsAgreeWithTheReference) {
  using BT = playerinfo::BattleType;
  battlefieldMysteryDungeon mystery;
  battlefieldMysteryDungeon::Instance = &mystery;
  adventure_test::FakeHost adventureHost;
  adventure_test::FakeSource adventureSource;
  SeededRandomSource adventureRandom(1);
  battlefieldadventure adventure(adventureHost, adventureSource, adventureRandom);
  battlefieldadventure::instance = &adventure;
  int& rebuilds = adventureSource.rebuilds;
  const eng::LogLevel level = eng::log_level();
  AnsweringRandom answering;
  SetGameRandom(&answering);

  constexpr int kCases = 3000;
  int mismatches = 0;
  // How often the paths of the formula came up, so the generator keeps reaching them.
  std::map<std::string, int> seen;
  // Gives up after ten mismatches, since one wrong rule tends to fail many cases and would bury
  // the output.
  for (int n = 0; n < kCases && mismatches < 10; ++n) {
    // The seed depends on the case number alone, so a case reported as failing can be run by
    // itself without the ones before it.
    Generator g(0x5eed0000ULL + static_cast<uint64_t>(n));
    // The catalog belongs to the fixture and would keep the rows of the previous case, while
    // `tables` is new in each round.
    catalog_.Clear();
    refdmg::SkillTables tables;
    MakeTables(g, catalog_, tables);
    const refdmg::SideLists atkLists = MakeLists(g);
    const refdmg::SideLists defLists = MakeLists(g);
    answering.answers = {g.Int(0, 9999), g.Int(1, 5)};
    const RangeAnswers answers = answering.answers;
    // Holds its own copy of the answers and keeps no state, so the reference gets the same number
    // for a range however often it asks.
    const refdmg::RandomSource source = [answers](int lo, int hi) { return answers.Answer(lo, hi); };

    refdmg::HitInput ref;
    const BT mode = static_cast<BT>(g.Int(0, 7));
    // Converted through the number, so both enums must give the same number to the same mode.
    ref.battleType = static_cast<refdmg::BattleType>(Idx(mode));
    const bool mysteryMode = mode == BT::Mystery;
    ref.basedamage = g.Long(0, 2'000'000);
    ref.adddamage = g.Long(0, 600'000);
    // Covers no critical, single and consecutive ones, and 1000, which marks the finishing blow.
    const int32_t cricounts[] = {0, 0, 1, 2, 3, 1000};
    ref.cricount = g.Pick(cricounts);
    ref.hitcount = g.Int(0, 2);
    ref.firstattackpass = g.Chance(40);
    ref.mymaxhp = g.Long(1, 3'000'000);
    ref.mycurhp = g.Long(0, ref.mymaxhp);
    ref.hurthp = ref.mymaxhp - ref.mycurhp;
    // Equal maximum HP would almost never come up by chance, so one case in ten or so forces the
    // tie between the stronger and the weaker side.
    ref.enemymaxhp = g.Chance(10) ? ref.mymaxhp : g.Long(1, 3'000'000);
    ref.enemycurhp = g.Long(0, ref.enemymaxhp);
    ref.myteambest1 = g.Chance(40);
    const char* groups[] = {"", "0", "1", "2", "3"};
    ref.attacker_girlGroup = g.Pick(groups);
    ref.defender_girlGroup = g.Pick(groups);
    ref.enermyGirlDefense = g.Chance(50) ? g.Long(0, 8000) : 0;
    ref.AttackerGrade = g.Int(3, 7);
    ref.DefenderGrade = g.Int(3, 7);
    ref.attackerBuff = MakeFighter(g);
    ref.defenderBuff = MakeFighter(g);
    ref.teambuff = MakeTeam(g, false);
    ref.defenderteambuff = MakeTeam(g, mysteryMode);
    refdmg::fill_totals_from_lists(ref, atkLists, defLists, tables, source);
    // Replaces the attacker's filled-in total by skills + items + illustrations, with the items
    // cut down to this kind. It must come after the call that fills the totals, which would
    // otherwise overwrite it. The sum is made in 64 bits and narrowed at the end.
    ref.atk[refdmg::Kind::bleedingforcount] = static_cast<int32_t>(
        static_cast<int64_t>(refdmg::total_use_skill_value(atkLists.skilldatas, refdmg::Kind::bleedingforcount, tables, source)) +
        refdmg::item_passive_value(BleedCountPassives(atkLists.itemPassive, tables), refdmg::Kind::bleedingforcount, tables) +
        refdmg::illustration_value(atkLists.illustration, refdmg::Kind::bleedingforcount, tables));

    CBuff ab = ToMine(ref.attackerBuff), db = ToMine(ref.defenderBuff);
    const Cteambuff tb = ToMine(ref.teambuff);
    Cteambuff dt = ToMine(ref.defenderteambuff);
    const playerinfo::HitInput in{
        .basedamage = ref.basedamage, .adddamage = ref.adddamage, .cricount = ref.cricount,
        .hitcount = ref.hitcount, .firstattackpass = ref.firstattackpass, .hurthp = ref.hurthp,
        .mycurhp = ref.mycurhp, .enemycurhp = ref.enemycurhp, .mymaxhp = ref.mymaxhp,
        .enemymaxhp = ref.enemymaxhp, .battleType = mode, .myteambest1 = ref.myteambest1,
        .attacker_girlGroup = ref.attacker_girlGroup, .defender_girlGroup = ref.defender_girlGroup,
        .enermyGirlDefense = ref.enermyGirlDefense, .AttackerGrade = ref.AttackerGrade,
        .DefenderGrade = ref.DefenderGrade};
    // The text form, on copies, must give the same hit as the prepared form.
    int64_t textDamage = 0;
    {
      // The text form runs first and changes its buffs, so it works on copies. The prepared form
      // below then still starts from the untouched state.
      CBuff ab2 = ab, db2 = db;
      Cteambuff dt2 = dt;
      int32_t chain = 0, broken = 0;
      int64_t reflect = 0, poison = 0, bomb = 0;
      textDamage = playerinfo::getdamage(
          in.basedamage, in.adddamage, in.cricount, atkLists.skilldatas, defLists.skilldatas, ab2, db2, tb,
          dt2, 0, in.hitcount, in.firstattackpass, in.hurthp, in.mycurhp, in.enemycurhp, 0, 0, in.mymaxhp,
          in.enemymaxhp, in.battleType, in.myteambest1, chain, broken, reflect, poison, bomb, 0,
          atkLists.itemPassive, defLists.itemPassive, atkLists.illustration, defLists.illustration,
          in.attacker_girlGroup, in.defender_girlGroup, in.enermyGirlDefense, in.AttackerGrade,
          in.DefenderGrade, -1);
    }
    // Must stand between the two calls: the text form has already counted its own raid hits and
    // rebuilds, and without the reset they would be added to those of the prepared form.
    mystery.Boss_attack_Count = 0;
    rebuilds = 0;
    const auto mine = playerinfo::getdamage(
        in, combat::FighterSkills::Build(atkLists.skilldatas, atkLists.itemPassive, atkLists.illustration),
        combat::FighterSkills::Build(defLists.skilldatas, defLists.itemPassive, defLists.illustration), ab, db,
        tb, dt);
    // The reference returns its final buffs in the result. `ref` still holds the starting state
    // afterwards, which the bleeding count below relies on.
    const refdmg::HitResult theirs = refdmg::reference_getdamage(ref, source);
    EXPECT_EQ(textDamage, mine.damage) << "case " << n << ": text form";

    std::ostringstream a, b;
    // Rebuilds are compared as yes or no, because the reference reports a flag while the game side
    // counts requests, and one hit can break both items and an accessory.
    a << "dmg=" << mine.damage << " chain=" << mine.chainAttack << " broken=" << mine.brokenShield
      << " reflect=" << mine.reflectdamage << " poison=" << mine.poisondamage << " bomb=" << mine.bombdamage
      << " | " << Describe(ab) << " | " << Describe(db) << " | " << Describe(dt)
      << " | raidhits=" << mystery.Boss_attack_Count << " rebuild=" << (rebuilds > 0);
    b << "dmg=" << theirs.damage << " chain=" << theirs.chainAttack << " broken=" << theirs.brokenShield
      << " reflect=" << theirs.reflectdamage << " poison=" << theirs.poisondamage << " bomb=" << theirs.bombdamage
      << " | " << Describe(ToMine(theirs.attackerBuff)) << " | " << Describe(ToMine(theirs.defenderBuff)) << " | "
      << Describe(ToMine(theirs.defenderteambuff)) << " | raidhits=" << theirs.bossAttackCountAdded
      << " rebuild=" << theirs.teamRebuildRequested;
    // Adding to the map creates the key even when the flag is false, so a path that never came up
    // is still listed with 0 and fails the check at the end.
    seen["blocked"] += theirs.blocked;
    seen["evaded"] += theirs.evaded;
    seen["mystery return"] += theirs.returnedEarly;
    seen["team rebuild"] += theirs.teamRebuildRequested;
    seen["drain"] += theirs.drain > 0;
    seen["double hit"] += theirs.chainAttack == 2;
    seen["shield broken"] += theirs.brokenShield > 0;
    seen["raid hits"] += theirs.bossAttackCountAdded > 0;
    seen["reflect"] += theirs.reflectdamage > 0;
    seen["poison"] += theirs.poisondamage > 0;
    // Compares the counter with its starting value, since the generator may already have set it to
    // 1 and a plain test for a nonzero count would take that for new bleeding.
    seen["bleeding put on"] += theirs.defenderBuff.bleedbefore_count > ref.defenderBuff.bleedbefore_count;
    seen["negative damage"] += theirs.damage < 0;
    if (a.str() != b.str()) {
      ++mismatches;
      // Prints the skill lists along with both summaries, so a mismatch can be traced to the
      // skills involved.
      ADD_FAILURE() << "case " << n << " (mode " << Idx(mode) << ")\n  game:      " << a.str()
                    << "\n  reference: " << b.str() << "\n  attacker: " << atkLists.skilldatas << " / "
                    << atkLists.itemPassive << " / " << atkLists.illustration << "\n  defender: "
                    << defLists.skilldatas << " / " << defLists.itemPassive << " / " << defLists.illustration;
    }
  }
  EXPECT_EQ(mismatches, 0);
  // Keeps the agreement meaningful: if a change to the generator stopped producing, say, raid
  // hits, the comparison would still pass but this line would fail.
  for (const auto& [path, count] : seen) EXPECT_GE(count, 10) << path;
  // The answering source is a local of this test, so the game must be pointed back at the
  // fixture's source before it goes away.
  SetGameRandom(&random_);
  eng::set_log_level(level);
}

}  // namespace
}  // namespace combat_test
