// Fighter and team buffs: set-up from skill lists and item passives, rebuilds.
#include <functional>
#include <sstream>

#include "tests/combat/combat_support.h"

namespace combat_test {
namespace {

using CBuff = playerinfo::CBuff;
using Cteambuff = playerinfo::Cteambuff;

// Flattens the team fields under test into one string, so a table row compares them together and a
// failure prints them all. Group entries appear only when present, so an unexpected one also
// breaks the match.
std::string TeamSummary(const Cteambuff& t) {
  std::ostringstream s;
  s << "shield=" << t.damagePassCount << " def=" << t.defence << " crirate=" << t.crirate
    << " itembroken=" << t.itembroken << " add=" << t.additionaldamagePassCount << "/"
    << t.GetadditionaldamagePassCountPercent;
  for (const auto& [k, v] : t.reflect_group) s << " reflect[" << k << "]=" << v;
  for (const auto& [k, v] : t.cridamage_group) s << " cri[" << k << "]=" << v;
  return s.str();
}

// The two breaker strings are quoted so that an empty one stays visible as ''.
std::string FighterSummary(const CBuff& b) {
  std::ostringstream s;
  s << "private=" << b.damage_pass_count_private << " double=" << b.chainAttack_2_count
    << " break=" << b.chainAttack_addcount_private << " raid=" << b.MysteryDungeonRaidChainAttack
    << " item='" << b.monster_itembreaker << "' acc='" << b.monster_accbreaker << "'";
  return s.str();
}

// An accessory skill sits at position 30 or later of a girl's list.
std::string AtPosition(int position, const std::string& entry) {
  // Filler entries "0_0" take up the earlier places, counted from 0: AtPosition(2, "100_0") gives
  // "0_0*0_0*100_0".
  std::string list;
  for (int i = 0; i < position; ++i) list += "0_0*";
  return list + entry;
}

class BattleBuffsTest : public CombatTest {};

// Each row builds buffs from skill lists and item passives and compares the summary text. The
// skill rows are created first, then referred to by their generated "id_level" entries.
TEST_F(BattleBuffsTest, GoldenTable) {
  const std::string shield2 = Skill(K::damage_pass_count, 2);
  const std::string shield3 = Skill(K::damage_pass_count, 3);
  const std::string privateShield2 = Skill(K::damage_pass_count_private, 2);
  // The arguments after the kind are value, chance and key, so this is a reflect of 1500 for group
  // 4 with no trigger chance.
  const std::string reflect1500 = Skill(K::reflectper_group, 1500, 0, 4);
  const std::string reflect1000 = Skill(K::reflectper_group, 1000, 0, 4);
  const std::string defencePassive = Passive(K::teambiff_defence, 70);
  const std::string passive517 = Passive(K::teambuff_critical_rate, 517);
  const std::string chance2500 = Skill(K::chainattack_2, 1, 2500);
  const std::string itemBreaker =
      std::to_string(Row(K::monster_itembreaker, {.value = 3000, .duration = 5})) + "_0";
  // The suffix _2 is the level, and the value grows with it: 20 + 2 × 10 = 40. With duration 3 the
  // expected text is "40*3".
  const std::string accBreaker =
      std::to_string(Row(K::monster_accbreaker, {.value = 20, .add = 10, .duration = 3})) + "_2";
  // conditionvalue carries the percentage, so this entry should show as add=4/1200 and win over
  // the 2/900 one below.
  const std::string addShield4 =
      std::to_string(Row(K::addShield, {.value = 4, .conditionvalue = 1200})) + "_0";
  const std::string addShield2 =
      std::to_string(Row(K::addShield, {.value = 2, .conditionvalue = 900})) + "_0";
  const std::string breakPassive = Passive(K::chainattack_addcount_private, 2);
  const std::string raid = Skill(K::MysteryDungeonRaidShieldBroken, 3);

  // Calls the form that takes three skill lists, a running state and a reset word; the third list
  // stays empty. The state is passed by value, so one row cannot alter fresh or shielded for the
  // next.
  const auto team3 = [](const std::string& a, const std::string& b, const std::string& passive,
                        const std::string& reset, Cteambuff now) {
    return TeamSummary(playerinfo::setteambuff(a, b, "", passive, now, reset));
  };
  const auto fighter = [](const std::string& skills, const std::string& passive,
                          const std::string& reset, int32_t privateShield) {
    CBuff b;
    // Set before SetBuff, because the private shield is adjusted from its current count: 5 less an
    // accessory shield of 2 leaves 3, and 1 less 2 stops at 0.
    b.damage_pass_count_private = privateShield;
    b.SetBuff(skills, passive, reset);
    return FighterSummary(b);
  };
  Cteambuff fresh;
  fresh.init(false);
  // Stands for a team in mid-battle, with 4 shields left and an item break. Resetbuff must keep
  // the 4 instead of taking the 3 from the skill list, while Accbroken takes an accessory shield
  // of 3 off it and leaves 1.
  Cteambuff shielded = fresh;
  shielded.damagePassCount = 4;
  shielded.itembroken = 1;

  // Inside this test the local struct hides the fixture's Row() function, so entries that need
  // Row() are built above; Skill() and Passive() can still be called in the table.
  struct Row {
    const char* name;
    std::function<std::string()> run;
    std::string expected;
  };
  // Each lambda runs in the loop below, not while the table is built, so entries made inside one
  // get their ids then. The reset word and the position of a skill decide whether a shield is
  // added, ignored or taken off.
  const Row rows[] = {
      {"team shields of two girls do not add up",
       [&] { return team3(shield2, shield3, "", "", fresh); },
       "shield=3 def=0 crirate=0 itembroken=0 add=0/0"},
      {"team shields of two item passives add up",
       [&] {
         // Item passives add up, 2 + 3 = 5, whereas the same two values from skill lists give the
         // larger, 3.
         return team3("", "", Join({Passive(K::damage_pass_count, 2), Passive(K::damage_pass_count, 3)}),
                      "", fresh);
       },
       "shield=5 def=0 crirate=0 itembroken=0 add=0/0"},
      {"a rebuild keeps the running team shield and item break",
       [&] { return team3(shield3, "", "", "Resetbuff", shielded); },
       "shield=4 def=0 crirate=0 itembroken=1 add=0/0"},
      {"Itembroken applies no item passive",
       [&] { return team3("", "", defencePassive, "Itembroken", fresh); },
       "shield=0 def=0 crirate=0 itembroken=0 add=0/0"},
      {"the same passive applies on a fresh set-up",
       [&] { return team3("", "", defencePassive, "", fresh); },
       "shield=0 def=70 crirate=0 itembroken=0 add=0/0"},
      {"reflect by group keeps the larger value",
       [&] { return team3(Join({reflect1500, reflect1000}), "", "", "", fresh); },
       "shield=0 def=0 crirate=0 itembroken=0 add=0/0 reflect[4]=1500"},
      {"critical damage by group adds up",
       [&] {
         // Both skills use group 2, so the sum 300 + 200 = 500 appears under one key.
         return team3(Skill(K::critical_damage_group, 300, 0, 2),
                      Skill(K::critical_damage_group, 200, 0, 2), "", "", fresh);
       },
       "shield=0 def=0 crirate=0 itembroken=0 add=0/0 cri[2]=500"},
      {"addShield keeps the largest shield and its percentage",
       [&] { return team3(addShield2, addShield4, "", "", fresh); },
       "shield=0 def=0 crirate=0 itembroken=0 add=4/1200"},
      {"an accessory team shield comes off on Accbroken, never below 0",
       [&] { return team3(AtPosition(30, shield3), "", "", "Accbroken", shielded); },
       "shield=1 def=0 crirate=0 itembroken=1 add=0/0"},
      {"three-list form applies field 2 of a part whose first field is 0",
       [&] { return team3("", "", "0_0_" + passive517, "", fresh); },
       "shield=0 def=0 crirate=517 itembroken=0 add=0/0"},
      {"five-list form skips that part whole",
       [&] { return TeamSummary(playerinfo::setteambuff("", "", "", "", "", "0_0_" + passive517)); },
       "shield=0 def=0 crirate=0 itembroken=0 add=0/0"},
      {"list form reads fields 0 and 2 only",
       [&] {
         // The text has six fields: id, 0, id, 0, id, 0. Field 0 gives the critical rate and field
         // 2 the defence of 70; the defence of 5 in field 4 is not read, so the result is 70 and
         // not 75.
         return TeamSummary(playerinfo::setteambuff(
             std::vector<std::string>{shield2},
             passive517 + "_" + defencePassive + "_" + Passive(K::teambiff_defence, 5)));
       },
       "shield=2 def=70 crirate=517 itembroken=0 add=0/0"},
      {"accessory private shield on Accbroken lowers it by its value",
       [&] { return fighter(AtPosition(30, privateShield2), "", "Accbroken", 5); },
       "private=3 double=0 break=0 raid=0 item='' acc=''"},
      {"... and never below 0",
       [&] { return fighter(AtPosition(30, privateShield2), "", "Accbroken", 1); },
       "private=0 double=0 break=0 raid=0 item='' acc=''"},
      {"the same skill at position 10 adds",
       [&] { return fighter(AtPosition(10, privateShield2), "", "Accbroken", 1); },
       "private=3 double=0 break=0 raid=0 item='' acc=''"},
      {"an accessory private shield counts 0 on Resetbuff",
       [&] { return fighter(AtPosition(30, privateShield2), "", "Resetbuff", 1); },
       "private=1 double=0 break=0 raid=0 item='' acc=''"},
      {"breakers join chance and duration; levels count",
       [&] { return fighter(Join({itemBreaker, accBreaker}), "", "", 0); },
       "private=0 double=0 break=0 raid=0 item='3000*5' acc='40*3'"},
      {"shield-break passives and raid breaks",
       [&] { return fighter(raid, breakPassive + "_" + breakPassive, "", 0); },
       "private=0 double=0 break=4 raid=3 item='' acc=''"},
      {"a malformed list is skipped entry by entry",
       [&] { return fighter("abc*_3*" + raid + "*999999_1*12", "x_y*", "", 0); },
       "private=0 double=0 break=0 raid=3 item='' acc=''"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.run(), row.expected) << row.name;
  // Checked before the chance cases, so that the final count of 2 belongs to them alone.
  EXPECT_EQ(random_.draws, 0) << "no row has a trigger chance";

  // A chance of 2500 holds for draws 0..2499; an empty chance draws nothing.
  random_.script = {2499, 2500};
  // The scripted draw 2499 is the last one that succeeds, which shows as double=-1; the next call
  // draws 2500 and leaves the count at 0.
  EXPECT_EQ(fighter(chance2500, "", "", 0), "private=0 double=-1 break=0 raid=0 item='' acc=''");
  EXPECT_EQ(fighter(chance2500, "", "", 0), "private=0 double=0 break=0 raid=0 item='' acc=''");
  EXPECT_EQ(random_.draws, 2);
}

// init(true) keeps what the battle has built up, such as shield count, item break, timed debuffs,
// poison and sturn, but clears the values that are worked out again from the skill lists.
// init(false) clears the shield, item break and debuff text too, yet leaves poison alone.
TEST_F(BattleBuffsTest, InitKeepsTheRunningStateOnlyOnARebuild) {
  Cteambuff t;
  t.init(false);
  t.damagePassCount = 3;
  t.itembroken = 1;
  t.validtime_debuff_team = "1#4";
  t.poisondamage = 50;
  t.sturn = 1;
  t.defence = 9;
  t.reflect_group[1] = 10;
  t.raidShieldCount = 2;
  // The rebuild works on a copy, so t still has its filled-in state when init(false) is tested
  // below.
  Cteambuff rebuilt = t;
  rebuilt.init(true);
  EXPECT_EQ(rebuilt.damagePassCount, 3);
  EXPECT_EQ(rebuilt.itembroken, 1);
  EXPECT_EQ(rebuilt.validtime_debuff_team, "1#4");
  EXPECT_EQ(rebuilt.poisondamage, 50);
  EXPECT_EQ(rebuilt.sturn, 1);
  EXPECT_EQ(rebuilt.defence, 0);
  EXPECT_TRUE(rebuilt.reflect_group.empty());
  EXPECT_EQ(rebuilt.raidShieldCount, 0);
  t.init(false);
  EXPECT_EQ(t.damagePassCount, 0);
  EXPECT_EQ(t.itembroken, 0);
  EXPECT_EQ(t.validtime_debuff_team, "");
  EXPECT_EQ(t.poisondamage, 50) << "poison is the battle's to clear";
}

}  // namespace
}  // namespace combat_test
