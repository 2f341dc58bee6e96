// One hit of the damage formula: attack, defence and criticals, then shields, hits,
// reflect, poison and drain. Expected values are worked by hand in single precision
// (0.0001f is 9.999999747378752e-05, so e.g. 1000 of 1000 is 99, not 100).
#include <functional>
#include <sstream>

#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/battle/adventure/battlefield_adventure.h"
#include "engine/core/log.h"
#include "tests/combat/combat_support.h"
#include "tests/support/adventure_fakes.h"

namespace combat_test {
namespace {

using CBuff = playerinfo::CBuff;
using Cteambuff = playerinfo::Cteambuff;
using HitInput = playerinfo::HitInput;
using BT = playerinfo::BattleType;

// The three list texts FighterSkills::Build takes for one fighter, in its argument order. All
// default to empty, so a side is written with just the lists it needs, and `{"", "",
// Illustration(...)}` reaches the third.
struct Side {
  std::string skills = {};
  std::string passive = {};
  std::string illustration = {};
};

// The state one hit reads and changes: `ab` and `db` belong to the attacker and the defender, `tb`
// and `dt` to their teams. Run makes a new one for each row, so spent shields or pending poison
// never leak into the next row.
struct Fight {
  CBuff ab, db;
  Cteambuff tb, dt;
  // Both team buffs go through init before a row's setup touches them, so a setup has to name just
  // the fields that differ from that start.
  Fight() {
    tb.init(false);
    dt.init(false);
  }
};

// One table row. Rows are aggregates filled by position, so the order of these members is part of
// the table format: a member put in the middle would shift the rows' values.
struct Case {
  const char* name;
  Side attacker;
  Side defender;
  HitInput in;
  // Changes the buffs before the hit. Rows without a setup pass `{}`, an empty function, which Run
  // tests for because calling it would throw.
  std::function<void(Fight&)> setup = {};
  // The random numbers the hit is expected to ask for, in that order. A row that leaves this empty
  // also states that the hit draws nothing.
  std::deque<int32_t> draws = {};
  std::string expected;
  // Side effects on the buffs worth checking, appended to the summary.
  std::function<std::string(const Fight&)> after = {};
};

class DamageFormulaTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // The formula reaches the mystery battle through this static pointer, and the raid shield rows
    // read its hit counter afterwards. The fixture's own object is installed so that each test
    // starts with a new one.
    battlefieldMysteryDungeon::Instance = &mystery_;
  }

  // Plays one row and returns its summary. Setup comes first, then the scripted draws, then the
  // hit, and `after` last, because it reports what the hit left in the buffs.
  std::string Run(const Case& c) {
    Fight f;
    if (c.setup) c.setup(f);
    // Loaded before the skills are built and the hit is made, so any draw on either step comes
    // from the row's script. Assigning also drops leftovers of a failed earlier row.
    random_.script = c.draws;
    const auto attacker = combat::FighterSkills::Build(c.attacker.skills, c.attacker.passive,
                                                       c.attacker.illustration);
    const auto defender = combat::FighterSkills::Build(c.defender.skills, c.defender.passive,
                                                       c.defender.illustration);
    // The four buffs are passed in the order attacker, defender, attacker's team, defender's team.
    // The hit changes them in place, which is why `after` can inspect the same Fight below.
    const auto r = playerinfo::getdamage(c.in, attacker, defender, f.ab, f.db, f.tb, f.dt);
    std::ostringstream s;
    s << "dmg=" << r.damage << " chain=" << r.chainAttack << " broken=" << r.brokenShield
      << " reflect=" << r.reflectdamage << " poison=" << r.poisondamage << " bomb=" << r.bombdamage
      << (c.after ? c.after(f) : std::string());
    // A leftover draw means that the formula asked for fewer random numbers than the row claims,
    // even if the damage happens to agree. The row with draws 2499, 2500 and 0, for instance, must
    // use all three.
    EXPECT_TRUE(random_.script.empty()) << c.name << ": unused draws";
    return s.str();
  }
  // Rows run one after another and a mismatch does not stop the table, since EXPECT_EQ is not
  // fatal. The row's name is printed to tell which one failed.
  void RunTable(std::initializer_list<Case> table) {
    for (const Case& c : table) {
      // The mystery object is shared by all rows of a test, so its counter has to go back to zero
      // here. Otherwise the second raid row would report count=3 instead of 2.
      mystery_.Boss_attack_Count = 0;
      EXPECT_EQ(Run(c), c.expected) << c.name;
    }
  }

  battlefieldMysteryDungeon mystery_;
};

// An `after` function for the bleeding rows. It shows the defender's side only, where a hit both
// reads the running bleeding and puts on a new one.
std::string Bleed(const Fight& f) {
  std::ostringstream s;
  // `before` goes from 0 to 1 when a hit puts bleeding on and stays 0 when it merely suffers from
  // one. `taken` is the HP this hit cost through bleeding that was already running.
  s << " | count=" << f.db.bleeding_count << " hp=" << f.db.bleeding_HPper
    << " before=" << f.db.bleedbefore_count << " proof=" << f.db.bleedproof_getAttack
    << " taken=" << f.db.bleedingdamage;
  return s.str();
}

// Percentages are in ten-thousandths. A plain critical is 5000 and a consecutive one 10000, so
// 1000 becomes 1500 or 2000, and a team bonus of 1000 raises 5000 to 6000. The finishing blow adds
// its R to the hit in the same way: 13200 gives 1000 + 1319, and 11000 gives 1000 + 1100. The
// extra critical is a flat amount outside these shares, which is why full anti-critical still
// leaves 1002.
TEST_F(DamageFormulaTest, AttackDefenceAndCriticals) {
  const Side none;
  // Boundary rows come in pairs to pin the comparison: 500 of 1000 HP fails the low-HP test and
  // 499 passes. In the trigger row the draws are 2499, 2500 and 0 against 2500, so attack 100
  // holds, attack 10 fails and defence 1 holds: 1000 + 100 - 1 = 1099.
  RunTable({
      {"no effects: base + add - team defence - girl defence", none, none,
       {.basedamage = 1000, .adddamage = 300, .enermyGirlDefense = 50},
       [](Fight& f) { f.dt.defence = 100; }, {},
       "dmg=1150 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"additional damage is capped at the base damage", none, none,
       {.basedamage = 1000, .adddamage = 5000}, {}, {},
       "dmg=2000 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"Mystery applies neither additional damage nor team defence", none, none,
       {.basedamage = 1000, .adddamage = 300, .battleType = BT::Mystery, .enermyGirlDefense = 50},
       [](Fight& f) { f.dt.defence = 100; }, {},
       "dmg=950 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"the attack percentage raises only the attack power",
       {Join({Skill(K::attackpower, 200), Skill(K::attackpowerper, 5000)})}, none,
       {.basedamage = 1000}, {}, {}, "dmg=1300 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"defence, its percentage, defence on base damage, girl defence", none,
       {Join({Skill(K::defence, 100), Skill(K::defenceper, 5000),
              Skill(K::defence_basehpper, 1000), Skill(K::girloriginDefence, 1000)})},
       // 1000 - (100 + 50) - 99 - (19 + 200)
       {.basedamage = 1000, .enermyGirlDefense = 200}, {}, {},
       "dmg=532 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"defence above the damage leaves only the extra critical (250 x 0.01f = 2)",
       {Skill(K::pluscriticaldamage, 250)}, {Skill(K::defence, 500)},
       {.basedamage = 100, .cricount = 1}, {}, {},
       "dmg=2 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"a critical adds half", none, none, {.basedamage = 1000, .cricount = 1}, {}, {},
       "dmg=1500 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"a consecutive critical adds all", none, none, {.basedamage = 1000, .cricount = 3}, {}, {},
       "dmg=2000 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"anti-critical 10000 removes the critical part, not the extra",
       {Skill(K::pluscriticaldamage, 250)}, {Skill(K::antiCridamage, 10000)},
       {.basedamage = 1000, .cricount = 3}, {}, {},
       "dmg=1002 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"finishing blow, S 3000 above FA 1000: R 13200 (1.32f is 1.3199999)",
       {Join({Skill(K::critical_damage, 2000), Skill(K::critical_continue_damage, 1000),
              Skill(K::finishattackattackrate, 1000)})},
       none, {.basedamage = 1000, .cricount = 1000}, {}, {},
       "dmg=2319 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"finishing blow, S 500 below FA 1000: R 11000",
       {Join({Skill(K::critical_damage, 500), Skill(K::finishattackattackrate, 1000)})}, none,
       {.basedamage = 1000, .cricount = 1000}, {}, {},
       "dmg=2100 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"team critical damage of the attacker's group: R 6000 gives 599", none, none,
       {.basedamage = 1000, .cricount = 1, .attacker_girlGroup = "2"},
       [](Fight& f) { f.tb.cridamage_group[2] = 1000; }, {},
       "dmg=1599 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"running bleeding 150 is 0.01 of the maximum HP", none, none,
       {.basedamage = 1000, .enemymaxhp = 10000},
       [](Fight& f) {
         // The share 0.01 of 10000 HP is 100, which joins the damage (1000 + 100) and shows as
         // taken=100. The count stays at 2, so the hit itself uses up no bleeding turn.
         f.db.bleeding_count = 2;
         f.db.bleeding_HPper = 150;
       },
       {}, "dmg=1100 chain=1 broken=0 reflect=0 poison=0 bomb=0 | count=2 hp=150 before=0 proof=0 taken=100",
       Bleed},
      {"bleeding 50 rounds to nothing", none, none, {.basedamage = 1000, .enemymaxhp = 10000},
       [](Fight& f) {
         // Taken exactly, 50 of 10000 would cost 50 HP. The share is cut to hundredths first and
         // becomes 0, so the damage stays 1000 although a bleeding is running.
         f.db.bleeding_count = 1;
         f.db.bleeding_HPper = 50;
       },
       {}, "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0 | count=1 hp=50 before=0 proof=0 taken=0",
       Bleed},
      {"a bleeding skill puts on 1 to 5 hits of bleeding", {Skill(K::bleeding, 300)}, none,
       {.basedamage = 1000}, {}, {3},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0 | count=3 hp=300 before=1 proof=0 taken=0",
       Bleed},
      {"a count bleeding puts on 500 for its count", {Skill(K::bleedingforcount, 4)}, none,
       {.basedamage = 1000}, {}, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0 | count=4 hp=500 before=1 proof=0 taken=0",
       Bleed},
      {"count bleedings keep the largest value, not the sum",
       {Join({Skill(K::bleedingforcount, 3), Skill(K::bleedingforcount, 5),
              Skill(K::bleedingforcount, 4)})},
       none, {.basedamage = 1000}, {}, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0 | count=5 hp=500 before=1 proof=0 taken=0",
       Bleed},
      {"a bleed-proof defender only notes the count bleeding",
       {Join({Skill(K::bleeding, 300), Skill(K::bleedingforcount, 2)})},
       {Skill(K::bleedproof, 1)}, {.basedamage = 1000}, {}, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0 | count=0 hp=0 before=0 proof=1 taken=0",
       Bleed},
      {"boss modes put on no bleeding and leave the proof flag",
       {Join({Skill(K::bleeding, 300), Skill(K::bleedingforcount, 2)})},
       {Skill(K::bleedproof, 1)}, {.basedamage = 1000, .battleType = BT::Guild}, {}, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0 | count=0 hp=0 before=0 proof=0 taken=0",
       Bleed},
      {"low-HP strike: exactly half is not below half", {Skill(K::adddamage_50permyhp, 15000)},
       none, {.basedamage = 1000, .mycurhp = 500, .mymaxhp = 1000}, {}, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"low-HP strike replaces the damage by its share", {Skill(K::adddamage_50permyhp, 15000)},
       none, {.basedamage = 1000, .mycurhp = 499, .mymaxhp = 1000}, {}, {},
       "dmg=1500 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"rate 10000 of 12345 is exact", {Skill(K::adddamage_50permyhp, 10000)}, none,
       {.basedamage = 12345, .mycurhp = 1, .mymaxhp = 1000}, {}, {},
       "dmg=12345 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"rate 10000 of 16,777,217 loses the last digit in single precision",
       {Skill(K::adddamage_50permyhp, 10000)}, none,
       {.basedamage = 16777217, .mycurhp = 1, .mymaxhp = 1000}, {}, {},
       "dmg=16777216 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"a product beyond the 64-bit range saturates", {Skill(K::adddamage_50permyhp, 30000)}, none,
       {.basedamage = 5'000'000'000'000'000'000, .mycurhp = 1, .mymaxhp = 1000}, {}, {},
       "dmg=9223372036854775807 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"stronger enemy bonus", {Skill(K::adddamagebatterpower, 1000)}, none,
       {.basedamage = 1000, .mymaxhp = 100, .enemymaxhp = 200}, {}, {},
       "dmg=1099 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"PvP bonus in PvP", {Skill(K::adddamage_pvp, 2000)}, none, {.basedamage = 1000}, {}, {},
       "dmg=1199 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"PvP bonus not in the guild dungeon", {Skill(K::adddamage_pvp, 2000)}, none,
       {.basedamage = 1000, .battleType = BT::Guild}, {}, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"group 2 against group 3 gets the triangle bonus", {Skill(K::adddamage_DimetionToDark, 1000)},
       none, {.basedamage = 1000, .attacker_girlGroup = "2", .defender_girlGroup = "3"}, {}, {},
       "dmg=1099 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"group 2 against group 1 gets none", {Skill(K::adddamage_DimetionToDark, 1000)}, none,
       {.basedamage = 1000, .attacker_girlGroup = "2", .defender_girlGroup = "1"}, {}, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"the best girl of her team meets the defender's reduction", none,
       {Skill(K::damage_decrease_enemybest1, 2000)}, {.basedamage = 1000, .myteambest1 = true},
       {}, {}, "dmg=801 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"trigger chances: 2500 holds below 2500; each side draws in list order",
       {Join({Skill(K::attackpower, 100, 2500), Skill(K::attackpower, 10, 2500)})},
       {Skill(K::defence, 1, 2500)}, {.basedamage = 1000}, {}, {2499, 2500, 0},
       "dmg=1099 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"illustrations of kind -1 count for every kind, times their count", {"", "",
        Illustration(-1, 20, 5, 2)}, none, {.basedamage = 1000}, {}, {2},
       // 30 for each kind: attack power 30 (its percentage of 30 is 0), the PvP bonus
       // 30 of 1030 = 3, and a bleeding put on (one draw)
       "dmg=1033 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"item passives count at level 1",
       {"", std::to_string(Row(K::attackpower, {.value = 40, .add = 2})) + "_0"}, none,
       {.basedamage = 1000}, {}, {}, "dmg=1042 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
  });
}

// The total adds what lands, pending poison, a bomb and the drain, so a stopped hit can still show
// damage. With a drain of 1000 and poison of 200, an evaded hit gives 0 + 200 + 1000 = 1200 and a
// landed one 2200. The drain comes back as a negative reflect, which is how it heals the attacker.
TEST_F(DamageFormulaTest, ShieldsHitsReflectPoisonAndDrain) {
  const Side none;
  // The value is the share of the damage each of the two hits carries. Two landed hits give 1199,
  // not 2 x 599 = 1198, so the fraction is dropped once from the sum and not from each hit.
  const Side doubleHit{Skill(K::chainattack_2, 6000)};
  // Regeneration is an amount of HP and not a percentage: 1000 here adds 1000 to the damage,
  // before any cap or cut by the defender.
  const Side regen1000{Skill(K::Regeneration, 1000)};
  // `hurthp` is the HP the attacker lacks. It is set far above the drains in this table, so the
  // caps seen in the rows come from the attack-power damage and the defender's cuts.
  const HitInput base{.basedamage = 1000, .hurthp = 10000};
  // Takes the input by value and returns the changed copy, so `base` stays as it is for the other
  // rows and calls can be nested, as in firstHit(mysteryHit(base)).
  const auto mysteryHit = [](HitInput in) {
    in.battleType = BT::Mystery;
    return in;
  };
  // Shows both ends of a raid shield hit: the units left on the defending team and the hits
  // counted on the mystery battle. It captures `this` because the counter lives in the fixture.
  const auto raid = [this](const Fight& f) {
    return " | raid=" + std::to_string(f.dt.raidShieldCount) +
           " count=" + std::to_string(mystery_.Boss_attack_Count);
  };
  const auto firstHit = [](HitInput in) {
    in.firstattackpass = true;
    return in;
  };
  // A block is decided per hit, and what pierces or uses up a block is settled before the damage.
  // The evasion pair fixes the comparison: against a rate of 5000 a draw of 4999 evades and 5000
  // does not. Cuts of the drain add up first and are then limited to 10000, so 8000 + 7000 takes
  // away exactly the whole drain and never turns it negative.
  RunTable({
      {"a double hit against a team shield of 1 strikes once at 0.6", doubleHit, none, base,
       [](Fight& f) {
         // A charge count of -1 still gives the double hit, as chain=2 shows, while positive
         // counts go down with use.
         f.ab.chainAttack_2_count = -1;
         // One unit stops one of the two hits and is gone. The other lands with its 0.6 share, 599
         // after the fraction is dropped, instead of the full 1000.
         f.dt.damagePassCount = 1;
       },
       {}, "dmg=599 chain=2 broken=0 reflect=0 poison=0 bomb=0 | shield=0",
       [](const Fight& f) { return " | shield=" + std::to_string(f.dt.damagePassCount); }},
      {"two unblocked hits at 0.6 each", doubleHit, none, base,
       [](Fight& f) { f.ab.chainAttack_2_count = 2; }, {},
       "dmg=1199 chain=2 broken=0 reflect=0 poison=0 bomb=0 | charges=1",
       [](const Fight& f) { return " | charges=" + std::to_string(f.ab.chainAttack_2_count); }},
      {"the last double-hit charge strikes twice without the share", doubleHit, none, base,
       [](Fight& f) { f.ab.chainAttack_2_count = 1; }, {},
       "dmg=1000 chain=2 broken=0 reflect=0 poison=0 bomb=0"},
      {"shield break 1 against a private shield of 3: the hit is stopped by the next", none, none,
       base,
       [](Fight& f) {
         // The break point acts first and takes the shield from 3 to 2. The hit then meets the
         // next unit and takes it to 1, so it does no damage, while broken=1 reports the unit lost
         // to the point.
         f.ab.chainAttack_addcount_private = 1;
         f.db.damage_pass_count_private = 3;
       },
       {}, "dmg=0 chain=1 broken=1 reflect=0 poison=0 bomb=0 | private=1 points=0",
       [](const Fight& f) {
         // Both numbers are needed here: the shield alone would not show that the break point was
         // used up as well.
         return " | private=" + std::to_string(f.db.damage_pass_count_private) +
                " points=" + std::to_string(f.ab.chainAttack_addcount_private);
       }},
      {"illustration shield-break points pierce the first-hit block", {"", "", Illustration(72, 1, 0, 1)},
       none, firstHit(base), {}, {}, "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"the first-hit block stops a lone hit", none, none, firstHit(base), {}, {},
       "dmg=0 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"a blocked attack still carries pending poison, but no drain", regen1000, none, base,
       [](Fight& f) {
         // The shield outlasts the hit, so nothing lands. The 300 of poison were already on the
         // team and still count, but the drain needs a hit that was not blocked and the 1000 of
         // Regeneration add nothing.
         f.dt.damagePassCount = 5;
         f.dt.poisondamage = 300;
       },
       {}, "dmg=300 chain=1 broken=0 reflect=0 poison=300 bomb=0"},
      {"evasion: poison and drain still add", regen1000, {Skill(K::evasion_rate, 5000)}, base,
       [](Fight& f) { f.dt.poisondamage = 200; }, {4999},
       "dmg=1200 chain=1 broken=0 reflect=-1000 poison=200 bomb=0"},
      {"no evasion on a draw at the rate", regen1000, {Skill(K::evasion_rate, 5000)}, base,
       [](Fight& f) { f.dt.poisondamage = 200; }, {5000},
       "dmg=2200 chain=1 broken=0 reflect=-1000 poison=200 bomb=0"},
      {"a drain of 120 heals through a negative reflect", {Skill(K::Regeneration, 120)}, none,
       base, {}, {}, "dmg=1120 chain=1 broken=0 reflect=-120 poison=0 bomb=0"},
      {"a drain of exactly 1 becomes 0", {Skill(K::Regeneration, 1)}, none, base, {}, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"the drain is capped at the attack-power damage", {Skill(K::Regeneration, 10000)}, none,
       {.basedamage = 100, .hurthp = 10000}, {}, {},
       "dmg=200 chain=1 broken=0 reflect=-100 poison=0 bomb=0"},
      {"regeneration cuts of the defender add up", regen1000,
       {Skill(K::Regeneration_decrease_rate, 2500)}, base,
       [](Fight& f) { f.dt.regeneration_decrease = 2500; }, {},
       "dmg=1500 chain=1 broken=0 reflect=-500 poison=0 bomb=0"},
      {"regeneration cuts above 10000 count as 10000 and take the whole drain", regen1000,
       {Skill(K::Regeneration_decrease_rate, 8000)}, base,
       [](Fight& f) { f.dt.regeneration_decrease = 7000; }, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"a bleeding attacker drains nothing", regen1000, none, base,
       [](Fight& f) { f.ab.bleeding_count = 2; }, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0 | own bleeding=1",
       [](const Fight& f) { return " | own bleeding=" + std::to_string(f.ab.bleeding_count); }},
      {"Mystery: a raid shield takes the hit and the call returns 0", none, none, mysteryHit(base),
       [](Fight& f) { f.dt.raidShieldCount = 2; }, {},
       "dmg=0 chain=1 broken=0 reflect=0 poison=0 bomb=0 | raid=1 count=1", raid},
      {"Mystery: raid breaks come before the hits", none, none, mysteryHit(base),
       [](Fight& f) {
         // The raid break takes the shield from 3 to 2 and the hit takes it from 2 to 1. Both
         // count as raid hits, hence count=2, and the hit is used up on the shield.
         f.dt.raidShieldCount = 3;
         f.ab.MysteryDungeonRaidChainAttack = 1;
       },
       {}, "dmg=0 chain=1 broken=0 reflect=0 poison=0 bomb=0 | raid=1 count=2", raid},
      {"Mystery: the monster shield cap stops the hit", none, none, mysteryHit(base),
       [](Fight& f) { f.db.MysteryDungeondamagePassCount = 1; }, {},
       "dmg=0 chain=1 broken=0 reflect=0 poison=0 bomb=0 | team shield=-1",
       [](const Fight& f) { return " | team shield=" + std::to_string(f.dt.damagePassCount); }},
      {"Mystery: no first-hit block, reflect or poison", none, {Skill(K::reflectper, 5000)},
       firstHit(mysteryHit(base)), [](Fight& f) { f.dt.poisondamage = 100; }, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"reflect 5000 of 1000", none, {Skill(K::reflectper, 5000)}, base, {}, {},
       "dmg=1000 chain=1 broken=0 reflect=500 poison=0 bomb=0"},
      {"reflect is capped at the attack-power damage", none, {Skill(K::reflectper, 20000)}, base,
       {}, {}, "dmg=1000 chain=1 broken=0 reflect=1000 poison=0 bomb=0"},
      {"a reflect reduction of 12000 counts as 10000", {Skill(K::damage_decrease_reflect, 12000)},
       {Skill(K::reflectper, 5000)}, base, {}, {},
       "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"the attacker's private shield nullifies reflect without being spent", none,
       {Skill(K::reflectper, 5000)}, base, [](Fight& f) { f.ab.damage_pass_count_private = 1; },
       {}, "dmg=1000 chain=1 broken=0 reflect=0 poison=0 bomb=0 | own shield=1",
       [](const Fight& f) { return " | own shield=" + std::to_string(f.ab.damage_pass_count_private); }},
      {"group reflect of the defending team", none, none,
       {.basedamage = 1000, .defender_girlGroup = "3"},
       [](Fight& f) { f.dt.reflect_group[3] = 1000; }, {},
       "dmg=1000 chain=1 broken=0 reflect=99 poison=0 bomb=0"},
      {"deadly poison 15000 on 1000: the hit carries 1500, the team keeps 1350",
       {Skill(K::deadlypoison, 15000)}, none, base, [](Fight& f) { f.dt.poisondamage = 1000; }, {},
       "dmg=2500 chain=1 broken=0 reflect=0 poison=1000 bomb=0 | team poison=1350/150",
       [](const Fight& f) {
         // Written as remaining poison and the step it falls by. The 1000 pending become 1500
         // through the skill, a tenth of that (150) is the step, and 1500 - 150 = 1350 stays. The
         // result's own poison field still reports the 1000 from before the skill.
         return " | team poison=" + std::to_string(f.dt.poisondamage) + "/" +
                std::to_string(f.dt.poisonminusdamage);
       }},
      {"pending poison falls by its step", none, none, base,
       [](Fight& f) {
         // The hit carries the full 500 and the step is taken off afterwards, leaving 400 for the
         // next one. The order matters: lowering it first would give 1400.
         f.dt.poisondamage = 500;
         f.dt.poisonminusdamage = 100;
       },
       {}, "dmg=1500 chain=1 broken=0 reflect=0 poison=500 bomb=0 | team poison=400",
       [](const Fight& f) { return " | team poison=" + std::to_string(f.dt.poisondamage); }},
      {"a planted bomb goes off once", none, none, base, [](Fight& f) { f.dt.bombdamage = 400; },
       {}, "dmg=1400 chain=1 broken=0 reflect=0 poison=0 bomb=400 | team bomb=0",
       [](const Fight& f) { return " | team bomb=" + std::to_string(f.dt.bombdamage); }},
      {"a higher grade hits a lower one harder", {Skill(K::addDamageLowGrade, 1500)}, none,
       {.basedamage = 1000, .AttackerGrade = 5, .DefenderGrade = 4}, {}, {},
       "dmg=1150 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"a higher grade defends better", none, {Skill(K::addDefenseLowGrade, 1500)},
       {.basedamage = 1000, .AttackerGrade = 4, .DefenderGrade = 5}, {}, {},
       "dmg=850 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"a reduction above 10000 makes the damage negative", none,
       {Skill(K::damage_decrease_rate, 12000)}, base, {}, {},
       "dmg=-199 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
      {"Mystery HP attack: 150 of the monster's current HP", none, none,
       {.basedamage = 1000, .enemycurhp = 100000, .battleType = BT::Mystery},
       [](Fight& f) { f.ab.MysteryDungeonHpRateAttack = 150; }, {},
       "dmg=2000 chain=1 broken=0 reflect=0 poison=0 bomb=0"},
  });
}

// Breakers are texts of the form chance*length. Item breaks are kind 1 in the team's debuff list,
// accessory breaks kind 2 in the fighter's own list, and each list entry is kind#time.
TEST_F(DamageFormulaTest, AdventureMonstersBreakItemsAndAccessories) {
  adventure_test::FakeHost host;
  // Counts the rebuild requests over the whole table. The first row breaks items and the second an
  // accessory, while the malformed breaker and the one outside the adventure ask for nothing,
  // which makes 2.
  adventure_test::FakeSource source;
  // Serves the battle object alone. The breakers' chances come from the fixture's scripted source,
  // since their rows list those draws and Run checks that they are used up.
  SeededRandomSource random(1);
  battlefieldadventure battle(host, source, random);
  // Has to be set before the table runs, because the formula finds the adventure battle through
  // this pointer when a break asks for a rebuild.
  battlefieldadventure::instance = &battle;
  // The quotes around the debuff texts make an empty list visible as '' in the summary.
  const auto defenderSide = [](const Fight& f) {
    return " | items=" + std::to_string(f.dt.itembroken) + " '" + f.dt.validtime_debuff_team +
           "' acc=" + std::to_string(f.db.accbroken) + " '" + f.db.validtime_debuff + "'";
  };
  const HitInput adventure{.basedamage = 100, .battleType = BT::Adventure};
  RunTable({
      {"an item break replaces an expired one and keeps other kinds", {}, {}, adventure,
       [](Fight& f) {
         // The draws are 2999 and 3000 against a chance of 3000 for both breakers. The item break
         // holds and the accessory break fails, so just the team's list changes.
         f.ab.monster_itembreaker = "3000*5";
         f.ab.monster_accbreaker = "3000*2";
         // Kind 1 has run out (time 0), so its entry is dropped and 1#5 is appended with the
         // breaker's length. The entry of kind 2 keeps its time and its place in front.
         f.dt.validtime_debuff_team = "2#1&1#0";
       },
       {2999, 3000},
       "dmg=100 chain=1 broken=0 reflect=0 poison=0 bomb=0 | items=1 '2#1&1#5' acc=0 ''",
       defenderSide},
      {"a running break is not put on twice", {}, {}, adventure,
       [](Fight& f) {
         // The draw of 0 holds, so the broken flag is set. The list already has kind 2 with time
         // left, and that 2#4 is neither doubled nor reset to the breaker's 2.
         f.ab.monster_accbreaker = "3000*2";
         f.db.validtime_debuff = "2#4";
       },
       {0}, "dmg=100 chain=1 broken=0 reflect=0 poison=0 bomb=0 | items=0 '' acc=1 '2#4'",
       defenderSide},
      {"a malformed breaker draws and breaks nothing", {}, {}, adventure,
       [](Fight& f) { f.ab.monster_itembreaker = "3000"; }, {0},
       "dmg=100 chain=1 broken=0 reflect=0 poison=0 bomb=0 | items=0 '' acc=0 ''", defenderSide},
      {"breakers act only in the adventure", {}, {}, {.basedamage = 100},
       [](Fight& f) { f.ab.monster_itembreaker = "10000*5"; }, {},
       "dmg=100 chain=1 broken=0 reflect=0 poison=0 bomb=0 | items=0 '' acc=0 ''", defenderSide},
  });
  // Each break asks for one rebuild of my team.
  EXPECT_EQ(source.rebuilds, 2);
}

// Sends the same hit through both overloads of getdamage: the one taking skill lists as text with
// results in reference arguments, and the one taking prepared skills and returning a struct.
TEST_F(DamageFormulaTest, TextFormMatchesThePreparedForm) {
  const std::string atkSkills = Join({Skill(K::attackpower, 300), Skill(K::chainattack_2, 7000),
                                      Skill(K::Regeneration, 500), Skill(K::critical_damage, 900)});
  const std::string defSkills = Join({Skill(K::defence, 40), Skill(K::reflectper, 2000)});
  // One passive entry carrying two effects joined by an underscore, so the text form has to read
  // past the first id and level pair.
  const std::string atkPassive = Passive(K::adddamage_pvp, 1500) + "_" + Passive(K::defence, 9);
  const std::string atkIllustration = Illustration(Idx(K::attackpower), 10, 3, 4);
  // Each call gets its own fighter buffs, because a hit spends charges and shields. Sharing them
  // would let the first call change the input of the second.
  CBuff ab1, db1, ab2, db2;
  ab1.chainAttack_2_count = ab2.chainAttack_2_count = 3;
  // The attacker's team buff is shared by both calls, whereas the defender's team buff is doubled
  // because the hit works off its poison.
  Cteambuff tb, dt1, dt2;
  tb.init(false);
  dt1.init(false);
  dt1.poisondamage = 77;
  // Copied after init and the poison, so that both calls start from the same team state. Later
  // changes to `dt1` alone would make the comparison meaningless.
  dt2 = dt1;
  int32_t chain = 0, broken = 0;
  int64_t reflect = 0, poison = 0, bomb = 0;
  // Everything here goes by position. The single 0 after the buffs, the pair of zeros after the
  // enemy's current HP, the 0 after the bomb and the final -1 have no counterpart in HitInput, so
  // the struct below leaves them out.
  const int64_t dmg = playerinfo::getdamage(
      5000, 700, 1, atkSkills, defSkills, ab1, db1, tb, dt1, 0, 3, false, 2000, 8000, 9000, 0, 0,
      10000, 9500, BT::PVP, false, chain, broken, reflect, poison, bomb, 0, atkPassive, "",
      atkIllustration, "", "1", "2", 120, 5, 5, -1);
  // The same values by name. `firstattackpass` and `myteambest1` are left at their defaults, which
  // must agree with the two `false` arguments above.
  const HitInput in{.basedamage = 5000, .adddamage = 700, .cricount = 1, .hitcount = 3,
                    .hurthp = 2000, .mycurhp = 8000, .enemycurhp = 9000, .mymaxhp = 10000,
                    .enemymaxhp = 9500, .battleType = BT::PVP, .attacker_girlGroup = "1",
                    .defender_girlGroup = "2", .enermyGirlDefense = 120, .AttackerGrade = 5,
                    .DefenderGrade = 5};
  const auto r = playerinfo::getdamage(in, combat::FighterSkills::Build(atkSkills, atkPassive, atkIllustration),
                                       combat::FighterSkills::Build(defSkills, "", ""), ab2, db2, tb, dt2);
  EXPECT_EQ(dmg, r.damage);
  EXPECT_EQ(chain, r.chainAttack);
  // Pins the actual value too, since two overloads that both ignored the double hit would still
  // agree with each other.
  EXPECT_EQ(chain, 2);
  EXPECT_EQ(broken, r.brokenShield);
  EXPECT_EQ(reflect, r.reflectdamage);
  EXPECT_EQ(poison, r.poisondamage);
  EXPECT_EQ(bomb, r.bombdamage);
  // Started at 3, so exactly one charge is used per call. Checking both buffs shows that each call
  // changed the one it was given.
  EXPECT_EQ(ab1.chainAttack_2_count, 2);
  EXPECT_EQ(ab2.chainAttack_2_count, 2);
  EXPECT_EQ(dt1.poisondamage, dt2.poisondamage);
}

// With the same seed a whole fight must come out the same, which holds only if its randomness goes
// through the installed source and nothing is carried over from the fight before.
TEST_F(DamageFormulaTest, AFightReplaysUnderASeed) {
  // Built once and used for all hits of all fights. The chances in these lists are drawn during
  // the hits, after the seeded source is installed, or the two seeds could not differ.
  const auto attacker = combat::FighterSkills::Build(
      Join({Skill(K::attackpower, 300, 4000), Skill(K::bleeding, 200, 5000),
            Skill(K::chainattack_2, 6000)}),
      "", "");
  const auto defender = combat::FighterSkills::Build(
      Join({Skill(K::evasion_rate, 2000), Skill(K::defence, 50, 5000)}), "", "");
  const auto fight = [&](uint64_t seed) {
    SeededRandomSource source(seed);
    // Replaces the fixture's scripted source for this fight, as 40 hits with several chances each
    // would be impractical to script.
    SetGameRandom(&source);
    // Lives for the whole fight, unlike in Run, so bleeding and the two double-hit charges carry
    // over from one hit to the next and the trace depends on the order of the hits.
    Fight f;
    f.ab.chainAttack_2_count = 2;
    std::string trace;
    for (int hit = 0; hit < 40; ++hit) {
      const HitInput in{.basedamage = 1000, .hitcount = hit, .enemymaxhp = 20000};
      const auto r = playerinfo::getdamage(in, attacker, defender, f.ab, f.db, f.tb, f.dt);
      trace += std::to_string(r.damage) + "/" + std::to_string(r.chainAttack) + " ";
    }
    // `source` is destroyed when the lambda returns, so the game's pointer must go back to the
    // fixture's source before that.
    SetGameRandom(&random_);
    return trace;
  };
  EXPECT_EQ(fight(42), fight(42));
  // Guards against a trace that ignores the seed, which would pass the check above without testing
  // anything.
  EXPECT_NE(fight(42), fight(43));
}

}  // namespace
}  // namespace combat_test
