// Sums of effect kinds over skill lists, item passive lists and illustration lists.
#include <functional>

#include "game/data/combat/list_text.h"
#include "tests/combat/combat_support.h"

namespace combat_test {
namespace {

class SkillListsTest : public CombatTest {};

// 30 filler entries, so that the next entry is the 31st.
std::string Filler30() {
  // The entries have id 0 and so add no value, but they use up the 30 positions that some of the
  // sums look at.
  std::string list;
  for (int i = 0; i < 30; ++i) list += "0_0*";
  return list;
}

// Runs one expectation per row against the static list functions of playerinfo. The skills are
// created first, because the list texts are built from the ids the helpers hand back.
TEST_F(SkillListsTest, GoldenTable) {
  // The value at level 3 is 100 + 3 * 7 = 121, the number that most sums below are made of.
  const int32_t attack = Row(K::attackpower, {.value = 100, .add = 7});
  const std::string attack3 = std::to_string(attack) + "_3";  // 121
  const std::string defence = Skill(K::defence, 40);
  const std::string total1000 = Skill(K::totalstatup, 1000);
  // The row sits at the fixed id 27 because the exception tested below depends on the id. It has
  // the same kind and value as total1000, so a differing result can come only from the id.
  RowAt(27, K::totalstatup, {.value = 1000});
  const std::string chance2500 = Skill(K::attackpower, 50, 2500);
  const std::string chance10000 = Skill(K::attackpower, 60, 10000);
  // The largest of the three stands in the middle of the joined list. Keeping the first would give
  // 30, keeping the last 40 and a plain sum 120, so 50 proves that the maximum is taken.
  const std::string bleed30 = Skill(K::bleedingforcount, 30);
  const std::string bleed50 = Skill(K::bleedingforcount, 50);
  const std::string bleed40 = Skill(K::bleedingforcount, 40);
  const std::string breakPoints = Skill(K::chainattack_addcount_private, 5);
  const std::string double1 = Skill(K::chainattack_2, 3000);
  const std::string double2 = Skill(K::chainattack_2_once, 4500);
  const std::string p12 = Passive(K::defence, 12);
  const std::string p13 = Passive(K::defence, 13);
  // An illustration is worth its value plus its count times the addition: 20 + 2 * 5 = 30 here,
  // and 1 + 3 * 2 = 7 for the next one.
  const std::string anyKind = Illustration(-1, 20, 5, 2);                  // 30
  const std::string defenceCard = Illustration(Idx(K::defence), 1, 2, 3);  // 7

  using P = playerinfo;
  struct Case {
    const char* name;
    std::function<int32_t()> run;
    int32_t expected;
  };
  // Multipliers are in ten-thousandths: 1000 with 2500 gives 1250, and with -2500 gives 750. In
  // the malformed list a bad id, a missing level, an empty id and a bad level are all dropped,
  // which leaves one valid entry of 121; reading the bad level as 0 would have added another 100.
  const Case rows[] = {
      {"skill value at a level", [&] { return P::GetSkillValue(attack, 3); }, 121},
      {"a missing skill row has no value", [&] { return P::GetSkillValue(99999, 3); }, 0},
      {"first-30 sum of one kind", [&] { return P::getskilldatasvalue(Join({attack3, defence, attack3}), K::attackpower, 0); }, 242},
      {"the 31st entry is not in the first 30", [&] { return P::getskilldatasvalue(Filler30() + attack3, K::attackpower, 0); }, 0},
      {"total stat-up 1000 with multiplier 2500", [&] { return P::getskilldatasvalue(total1000, K::totalstatup, 2500); }, 1250},
      {"skill 27 is not raised by a positive multiplier", [&] { return P::getskilldatasvalue("27_0", K::totalstatup, 2500); }, 1000},
      {"... but a negative one lowers it", [&] { return P::getskilldatasvalue("27_0", K::totalstatup, -2500); }, 750},
      {"first entry id of a kind", [&] { return P::getskillIDInDatas(Join({defence, attack3}), K::attackpower); }, attack},
      {"no entry of the kind", [&] { return P::getskillIDInDatas(defence, K::attackpower); }, 0},
      {"kind present in the first 30", [&] { return int32_t{P::IsSkilldatasInConditionType(Join({defence, attack3}), K::attackpower)}; }, 1},
      {"kind only at the 31st entry", [&] { return int32_t{P::IsSkilldatasInConditionType(Filler30() + attack3, K::attackpower)}; }, 0},
      {"sum for one skill id", [&] { return P::GetSkillDatasValueTargetSkill(Join({attack3, attack3, defence}), K::attackpower, std::to_string(attack)); }, 242},
      {"all-entries sum counts the 31st", [&] { return P::GetTotalUseSkilldatasValue(Filler30() + attack3, K::attackpower, 0); }, 121},
      {"count bleedings 30, 50, 40 give 50", [&] { return P::GetTotalUseSkilldatasValue(Join({bleed30, bleed50, bleed40}), K::bleedingforcount, 0); }, 50},
      {"shield-break points are never summed from skills", [&] { return P::GetTotalUseSkilldatasValue(breakPoints, K::chainattack_addcount_private, 0); }, 0},
      {"total stat-up over all entries is scaled too", [&] { return P::GetTotalUseSkilldatasValue(total1000, K::totalstatup, 2500); }, 1250},
      {"chain rate: the largest double-hit value", [&] {
         // The function raises v in place. It starts at 1000, so the result shows that 3000 and
         // 4500 compete with the value passed in, that both double-hit kinds take part when one is
         // asked for, and that the attack skill does not.
         int32_t v = 1000;
         P::GetTotalUseSkilldatasValue_ChainAttack(Join({double1, double2, attack3}), v, K::chainattack_2);
         return v;
       }, 4500},
      {"item passives: both ids of a part", [&] { return P::GetItemPassive(p12 + "_" + p13, K::defence); }, 25},
      {"item passives: a part of one field is skipped", [&] { return P::GetItemPassive(Join({"12", p13}), K::defence); }, 13},
      {"item passives: a level-1 value", [&] {
         // The entry ends in "_0", yet the result is 10 + 1 * 4 = 14: a passive counts at level 1
         // whatever its second field says.
         return P::GetItemPassive(std::to_string(Row(K::defence, {.value = 10, .add = 4})) + "_0", K::defence);
       }, 14},
      {"item passives of another kind do not count", [&] { return P::GetItemPassive(p12, K::attackpower); }, 0},
      {"illustration of kind -1 in the list form counts for any kind", [&] { return P::getillustrationvalue(Join({anyKind, defenceCard}), K::attackpower); }, 30},
      {"illustrations of the kind and of -1 add", [&] { return P::getillustrationvalue(Join({anyKind, defenceCard}), K::defence); }, 37},
      {"malformed list pieces are skipped", [&] { return P::getskilldatasvalue("x_1*" + attack3 + "*5*_2*" + attack3.substr(0, attack3.size() - 2) + "_y", K::attackpower, 0); }, 121},
  };
  for (const Case& row : rows) EXPECT_EQ(row.run(), row.expected) << row.name;
  // No list run above holds a skill with a trigger chance, so the sums must leave the random
  // source alone.
  EXPECT_EQ(random_.draws, 0);
}

// Calls the same sum twice on one list, so that a remembered trigger result would show up as an
// equal second sum.
TEST_F(SkillListsTest, TriggerChancesDrawOncePerEntryAndCall) {
  const std::string chance2500 = Skill(K::attackpower, 50, 2500);
  const std::string chance10000 = Skill(K::attackpower, 60, 10000);
  const std::string always = Skill(K::attackpower, 7);
  // First call: 2499 is below 2500 and 9999 below 10000, so 50 + 60 + 7 = 117. Second call: 2500
  // is not below 2500, so the 50 is missing and 60 + 7 = 67 remains.
  random_.script = {2499, 9999, 2500, 0};
  const std::string list = Join({chance2500, chance10000, always});
  EXPECT_EQ(playerinfo::GetTotalUseSkilldatasValue(list, K::attackpower, 0), 117);
  EXPECT_EQ(playerinfo::GetTotalUseSkilldatasValue(list, K::attackpower, 0), 67);
  EXPECT_EQ(random_.draws, 4) << "an empty chance draws nothing";
}

// Covers the member form that fills five sums at once from the owned records. It treats kind -1
// differently from the list form, where such an illustration counts for any kind.
TEST_F(SkillListsTest, OwnedIllustrationsInTheFiveKindForm) {
  const std::string anyKind = Illustration(-1, 20, 5, 2);
  const std::string defenceCard = Illustration(Idx(K::defence), 1, 2, 3);
  playerinfo p;
  // Turns an id_count entry into an owned record, so the same texts serve as input here and as the
  // expected list at the end.
  const auto own = [&](int key, const std::string& entry) {
    playerinfo::IllustrationRecord r{};
    const auto fields = combat_text::Split(entry, '_');
    r[playerinfo::ST_Inventory_illustration::id] = std::string(fields[0]);
    r[playerinfo::ST_Inventory_illustration::count] = std::string(fields[1]);
    p.inventory_illustration[key] = r;
  };
  own(1, anyKind);
  own(2, defenceCard);
  // v1 starts at 5 to show that the call adds to what it is given. No owned illustration has the
  // attack kind, so it must stay 5 and not become 35.
  int32_t v1 = 5, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
  p.getillustrationvalue(K::attackpower, K::defence, K::none, K::none, K::none, v1, v2, v3, v4, v5);
  EXPECT_EQ(v1, 5) << "kind -1 counts only for a matching kind here; sums are not reset";
  EXPECT_EQ(v2, 7);
  // The records come back as one list text in the order of their keys 1 and 2.
  EXPECT_EQ(p.GetillustrationAll(), Join({anyKind, defenceCard}));
}

}  // namespace
}  // namespace combat_test
