/*
 * Adds up, searches and filters the skill values a player gets from skill lists, item passives and
 * illustrations. The list methods share one pattern: a walker from skill_entries.h finds the
 * catalog row of each entry, the callback keeps the kinds asked for, and the value grows with the
 * entry's level or count. Sums wrap at 32 bits. Most of the differences between the methods lie in
 * the number of pieces read, the special rules for some kinds, and whether the output is reset or
 * added to.
 */
#include <algorithm>

#include "game/data/combat/skill_entries.h"
#include "game/data/playerinfo.h"
#include "game/data/random_source.h"

using combat::SkillCatalog;
using combat::SkillEntry;
using combat::SkillRow;
using combat::WrapAdd;
using K = combat::SkillKind;

namespace {

// Passed as the walker's limit, which counts pieces by position, so a malformed piece among the
// first 30 still takes a place.
constexpr int kFirst30 = 30;

bool IsKind(const SkillRow& row, K type) { return row.conditiontype == Idx(type); }

// The total-stat scaling of a `totalstatup` value: v + trunc(m × v / 10,000); a
// positive m does not raise the skills 26, 27, 28 and 42.
int32_t ScaleTotalStat(int32_t skillID, int32_t value, int32_t m) {
  const bool exempt = skillID == 26 || skillID == 27 || skillID == 28 || skillID == 42;
  const int64_t scale = (exempt && m > 0) ? 0 : m;
  // The product is taken in 64 bits so that it cannot overflow before the division, which cuts
  // toward zero. With value 250 and m 1500, 375000 / 10000 gives 37 and the result is 287; with m
  // -1500 it is 213, for exempt skills too.
  return WrapAdd(value, static_cast<int32_t>(scale * value / 10000));
}

// bleedingforcount values keep the larger one once the sum is above 0.
int32_t AddBleedingRule(int32_t sum, int32_t value) {
  // Starting from 0, the values 5, 3 and 8 give 5, 5 and 8. While the sum is 0 or below, values
  // are added, so -2 followed by 5 gives 3.
  return sum > 0 ? std::max(sum, value) : WrapAdd(sum, value);
}

bool ChanceHolds(const SkillRow& row) {
  // Returning before the draw means that skills which always apply use up no random number.
  if (row.skillgoper == 0) return true;
  return GameRandom().Draw10000() < row.skillgoper;
}

}  // namespace

// The casts are not checked at run time, so these methods may only run on a PlayerinfoCombat that
// is the base part of a playerinfo.
const playerinfo& PlayerinfoCombat::self() const { return static_cast<const playerinfo&>(*this); }
playerinfo& PlayerinfoCombat::self() { return static_cast<playerinfo&>(*this); }

int32_t PlayerinfoCombat::GetSkillValue(int32_t skillID, int32_t skillEnchant) {
  // An unknown or unusable skill counts 0. A row with upgradevalue 100 and upgradeaddvalue 5 gives
  // 115 at enchant 3.
  const SkillRow* row = SkillCatalog::Current().Skill(skillID);
  return row ? combat::SkillValueAt(*row, skillEnchant) : 0;
}

int32_t PlayerinfoCombat::getskilldatasvalue(std::string_view skilldatas, combat::SkillKind type,
                                             int32_t multiTotalStatUp) {
  int32_t sum = 0;
  combat::ForEachSkillEntry(skilldatas, SkillCatalog::Current(), kFirst30,
                            [&](const SkillEntry& e) {
                              if (!IsKind(*e.row, type)) return;
                              const int32_t v = combat::SkillValueAt(*e.row, e.level);
                              // Only totalstatup is scaled, entry by entry before adding, so each
                              // entry's fraction is cut off separately; scaling the finished sum
                              // could give another result.
                              sum = WrapAdd(sum, type == K::totalstatup
                                                     ? ScaleTotalStat(e.id, v, multiTotalStatUp)
                                                     : v);
                            });
  return sum;
}

void PlayerinfoCombat::getskilldatasvalue(std::string_view skilldatas, combat::SkillKind type1,
                                          combat::SkillKind type2, combat::SkillKind type3,
                                          combat::SkillKind type4, combat::SkillKind type5,
                                          int32_t& value1, int32_t& value2, int32_t& value3,
                                          int32_t& value4, int32_t& value5) {
  // The outputs are reset here, so earlier contents are lost, unlike in the five-kind
  // getillustrationvalue, which adds to them.
  value1 = value2 = value3 = value4 = value5 = 0;
  const K types[5] = {type1, type2, type3, type4, type5};
  int32_t* values[5] = {&value1, &value2, &value3, &value4, &value5};
  combat::ForEachSkillEntry(skilldatas, SkillCatalog::Current(), kFirst30,
                            [&](const SkillEntry& e) {
                              for (int i = 0; i < 5; ++i) {
                                if (!IsKind(*e.row, types[i])) continue;
                                *values[i] =
                                    WrapAdd(*values[i], combat::SkillValueAt(*e.row, e.level));
                                // Leaves the callback for this entry only; the walk goes on. An
                                // entry counts for the first kind that matches, so if the same
                                // kind is passed twice, the later output stays 0.
                                return;
                              }
                            });
}

int32_t PlayerinfoCombat::GetSkillDatasValueTargetSkill(std::string_view skilldatas,
                                                        combat::SkillKind type,
                                                        std::string_view targetSkillID) {
  int32_t sum = 0;
  combat::ForEachSkillEntry(
      skilldatas, SkillCatalog::Current(), kFirst30, [&](const SkillEntry& e) {
        // The id is compared as text, so an entry written "07" does not match the target "7".
        if (!IsKind(*e.row, type) || e.idText != targetSkillID) return;
        sum = WrapAdd(sum, combat::SkillValueAt(*e.row, e.level));
      });
  return sum;
}

int32_t PlayerinfoCombat::getskillIDInDatas(std::string_view skillDatas, combat::SkillKind type) {
  int32_t found = 0;
  combat::ForEachSkillEntry(skillDatas, SkillCatalog::Current(), kFirst30,
                            [&](const SkillEntry& e) {
                              // The walker cannot be stopped early, so the test on `found` is what
                              // keeps the first match from being replaced by later ones.
                              if (found == 0 && IsKind(*e.row, type)) found = e.id;
                            });
  return found;
}

bool PlayerinfoCombat::IsSkilldatasInConditionType(std::string_view skilldatas,
                                                   combat::SkillKind type) {
  bool found = false;
  combat::ForEachSkillEntry(skilldatas, SkillCatalog::Current(), kFirst30,
                            [&](const SkillEntry& e) { found = found || IsKind(*e.row, type); });
  return found;
}

int32_t PlayerinfoCombat::GetTotalUseSkilldatasValue(std::string_view totalDatas,
                                                     combat::SkillKind type,
                                                     int32_t multiTotalStatUp) {
  if (type == K::chainattack_addcount_private) return 0;
  int32_t value = 0;
  // Reads the whole list, with no limit of 30. Entries with a chance are drawn anew on each call,
  // so two calls with the same list can give different values.
  combat::ForEachSkillEntry(totalDatas, SkillCatalog::Current(), -1, [&](const SkillEntry& e) {
    // The kind is tested first, so entries of other kinds draw no random number. Swapping the
    // tests would change how many draws a call takes.
    if (!IsKind(*e.row, type) || !ChanceHolds(*e.row)) return;
    const int32_t v = combat::SkillValueAt(*e.row, e.level);
    if (type == K::bleedingforcount) {
      value = AddBleedingRule(value, v);
    } else if (type == K::totalstatup) {
      value = WrapAdd(value, ScaleTotalStat(e.id, v, multiTotalStatUp));
    } else {
      value = WrapAdd(value, v);
    }
  });
  return value;
}

void PlayerinfoCombat::GetTotalUseSkilldatasValue_ChainAttack(std::string_view skillDatas,
                                                              int32_t& curValue,
                                                              combat::SkillKind) {
  combat::ForEachSkillEntry(skillDatas, SkillCatalog::Current(), -1, [&](const SkillEntry& e) {
    if (IsKind(*e.row, K::chainattack_2) || IsKind(*e.row, K::chainattack_2_once)) {
      // `curValue` is input as well as output: the largest value wins and it is never lowered.
      // Starting at 300, entries worth 250 and 400 leave 400. The skill's chance is not drawn
      // here, and the kind argument is not used.
      curValue = std::max(curValue, combat::SkillValueAt(*e.row, e.level));
    }
  });
}

int32_t PlayerinfoCombat::GetItemPassive(std::string_view itemDatas, combat::SkillKind type) {
  int32_t value = 0;
  combat::ForEachItemPassive(itemDatas, SkillCatalog::Current(), [&](int32_t, const SkillRow& row) {
    if (!IsKind(row, type)) return;
    const int32_t v = combat::ItemPassiveValue(row);
    // Passives count in full without a chance draw. Bleeding values follow the keep-the-larger
    // rule, and the other kinds are summed.
    value = type == K::bleedingforcount ? AddBleedingRule(value, v) : WrapAdd(value, v);
  });
  return value;
}

int32_t PlayerinfoCombat::getillustrationvalue(std::string_view illustrationdatas,
                                               combat::SkillKind type) {
  int32_t sum = 0;
  combat::ForEachIllustration(illustrationdatas, SkillCatalog::Current(),
                              [&](const SkillRow& skill, int32_t count) {
                                // An illustration whose skill has condition type -1 counts for
                                // whichever kind is asked for.
                                if (skill.conditiontype != -1 && !IsKind(skill, type)) return;
                                sum = WrapAdd(sum, combat::IllustrationValue(skill, count));
                              });
  return sum;
}

void PlayerinfoCombat::getillustrationvalue(combat::SkillKind type1, combat::SkillKind type2,
                                            combat::SkillKind type3, combat::SkillKind type4,
                                            combat::SkillKind type5, int32_t& value1,
                                            int32_t& value2, int32_t& value3, int32_t& value4,
                                            int32_t& value5) const {
  using F = playerinfo::ST_Inventory_illustration;
  const SkillCatalog& catalog = SkillCatalog::Current();
  const K types[5] = {type1, type2, type3, type4, type5};
  int32_t* values[5] = {&value1, &value2, &value3, &value4, &value5};
  // Adds to what the five outputs already hold, so the caller must set them beforehand. The
  // records are read straight from the inventory rather than from a list text.
  for (const auto& [key, record] : self().inventory_illustration) {
    const auto id = combat_text::ParseInt(record[F::id]);
    const auto count = combat_text::ParseInt(record[F::count]);
    if (!id || !count) continue;
    const combat::IllustrationRow* illustration = catalog.Illustration(*id);
    const SkillRow* skill = illustration ? catalog.Skill(illustration->link) : nullptr;
    if (skill == nullptr || skill->conditiontype == SkillRow::kNoKind || skill->upgradevalueEmpty ||
        record[F::count].empty()) {
      continue;
    }
    for (int i = 0; i < 5; ++i) {
      if (!IsKind(*skill, types[i])) continue;
      *values[i] = WrapAdd(*values[i], combat::IllustrationValue(*skill, *count));
      // As in the five-kind skill sum, the first matching kind takes the value and equal kinds
      // after it get nothing.
      break;
    }
  }
}

std::string PlayerinfoCombat::GetillustrationAll() const {
  using F = playerinfo::ST_Inventory_illustration;
  std::string out;
  for (const auto& [key, record] : self().inventory_illustration) {
    // The separator goes only between records, which gives the form ForEachIllustration reads: id
    // 3 with count 2 and id 8 with count 1 become "3_2*8_1". An empty inventory gives an empty
    // text.
    if (!out.empty()) out += '*';
    out += record[F::id];
    out += '_';
    out += record[F::count];
  }
  return out;
}
