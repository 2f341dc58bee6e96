/*
 * Turns skill lists and item-passive texts into the counters and rates that a single `CBuff` or a
 * whole team's `Cteambuff` carries in battle. Rows come from the current skill catalog, and the
 * kind of a row selects the field to change. The `setteambuff` forms first reset the team, then
 * apply girl skills, then item passives; that order matters because skill shields take the larger
 * count and item shields add to it. `resetType` marks a rebuild in mid-battle, which changes the
 * team it is given instead of starting from a new one.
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
using CBuff = PlayerinfoCombat::CBuff;
using Cteambuff = PlayerinfoCombat::Cteambuff;

namespace {

// Compared with >=, so position 29 still counts as a girl's own skill and 30 is the first that
// does not.
constexpr int kOwnSkills = 30;  // positions from 30 on come from accessories and the like

// No range check is made: a number without a matching kind ends in the default branch of the
// switches and has no effect.
K KindOf(const SkillRow& row) { return static_cast<K>(row.conditiontype); }

// A missing key starts at 0 through operator[], so values 5 and 7 for one key leave 12.
void AddTo(std::map<int32_t, int32_t>& map, int32_t key, int32_t value) {
  map[key] = WrapAdd(map[key], value);
}

// The team effects that a girl skill and an item passive share.
// Returns false for a kind that is not one of them.
bool ApplySharedTeamEffect(Cteambuff& t, K kind, int32_t key, int32_t value) {
  // A result of true means that the effect is used up and the caller must stop. `key` matters to
  // the group kinds alone; team-wide kinds ignore it.
  switch (kind) {
    case K::teambuff_richrate: t.richrate = WrapAdd(t.richrate, value); return true;
    case K::teambuff_mannerrate: t.mannerrate = WrapAdd(t.mannerrate, value); return true;
    case K::teambuff_sexyrate: t.sexyrate = WrapAdd(t.sexyrate, value); return true;
    case K::teambiff_defence: t.defence = WrapAdd(t.defence, value); return true;
    case K::teambuff_critical_rate: t.crirate = WrapAdd(t.crirate, value); return true;
    case K::teambuff_critical_damage: t.cridamage = WrapAdd(t.cridamage, value); return true;
    case K::cri_defeasance:
      t.cri_defeasancecount = WrapAdd(t.cri_defeasancecount, value);
      return true;
    case K::reflectper_group: {
      // Reflection does not add up: the largest value per group stays, so 20 and then 15 leaves
      // 20. The first value is stored as it is, without being compared with 0.
      const auto [it, added] = t.reflect_group.try_emplace(key, value);
      if (!added) it->second = std::max(it->second, value);
      return true;
    }
    case K::critical_damage_group: AddTo(t.cridamage_group, key, value); return true;
    case K::adddamage_50permyhp_increaseper_group:
      AddTo(t.adddamage_50permyhp_increaseper_group, key, value);
      return true;
    case K::damage_decrease_reflect_team:
      t.damage_decrease_reflect = WrapAdd(t.damage_decrease_reflect, value);
      return true;
    case K::damage_decrease_reflect_group:
      AddTo(t.damage_decrease_reflect_group, key, value);
      return true;
    case K::Regeneration_decrease_rate_team:
      t.regeneration_decrease = WrapAdd(t.regeneration_decrease, value);
      return true;
    case K::Regeneration_decrease_rate_group:
      AddTo(t.regeneration_decrease_group, key, value);
      return true;
    // Shield kinds end up here on purpose for the callers, since skills and items combine shields
    // by different rules.
    default: return false;
  }
}

// "chance*duration"
std::string JoinStar(int32_t value, int32_t duration) {
  // A value of 30 with a duration of 2 gives "30*2".
  return std::to_string(value) + '*' + std::to_string(duration);
}

}  // namespace

// Applies the entries on top of the present fields and clears nothing first, so a second call on
// the same object adds the summed kinds again.
void CBuff::SetBuff(std::string_view skillData, std::string_view itemPassive,
                    std::string_view resetType) {
  combat::ForEachSkillEntry(skillData, SkillCatalog::Current(), -1, [&](const SkillEntry& e) {
    const SkillRow& row = *e.row;
    int32_t base = row.upgradevalue;
    // The reset words act on private shields from positions 30 on; a girl's own skills keep their
    // base value.
    if (e.position >= kOwnSkills && KindOf(row) == K::damage_pass_count_private) {
      if (resetType == "Accbroken") base = combat::WrapSub(0, base);
      if (resetType == "Resetbuff") base = 0;
    }
    // With a skillgoper of 0 the test stops before drawing. Otherwise the entry is dropped when
    // the draw is not below skillgoper. The draw comes before the kind is looked at, so kinds the
    // switch ignores also use up a random number; filtering them earlier would change later draws.
    if (row.skillgoper != 0 && GameRandom().Draw10000() >= row.skillgoper) return;
    // Base 10, level 3 and 2 per level give 16.
    const int32_t value = WrapAdd(base, combat::WrapMul(e.level, row.upgradeaddvalue));
    switch (KindOf(row)) {
      // Both chain-attack kinds assign instead of adding, so the later entry in the list decides
      // between -1 and 1.
      case K::chainattack_2: chainAttack_2_count = -1; break;
      case K::chainattack_2_once: chainAttack_2_count = 1; break;
      case K::damage_pass_count_private:
        // The floor of 0 matters because the value can be negative: a count of 1 with -3 becomes
        // 0, not -2.
        damage_pass_count_private = std::max(0, WrapAdd(damage_pass_count_private, value));
        break;
      case K::chainattack_addcount_private:
        chainAttack_addcount_private = WrapAdd(chainAttack_addcount_private, value);
        break;
      case K::MysteryDungeonShield:
        MysteryDungeondamagePassCount = WrapAdd(MysteryDungeondamagePassCount, value);
        break;
      case K::MysteryDungeonRaidShieldBroken:
        MysteryDungeonRaidChainAttack = WrapAdd(MysteryDungeonRaidChainAttack, value);
        break;
      case K::MysteryDungeonPercendAttack:
        MysteryDungeonHpRateAttack = WrapAdd(MysteryDungeonHpRateAttack, value);
        break;
      case K::monster_chainattack:
        monster_chainattack = WrapAdd(monster_chainattack, value);
        break;
      // Breaker texts are replaced, not joined, so the last entry that passes its draw wins.
      case K::monster_itembreaker: monster_itembreaker = JoinStar(value, row.skilluse); break;
      case K::monster_accbreaker: monster_accbreaker = JoinStar(value, row.skilluse); break;
      default: break;
    }
  });
  // Runs for each resetType, since the word is not passed on; item passives add to the same
  // chain-attack count that the skills above may have raised.
  SetPrivateBuffFromItemPassive(itemPassive);
}

// Picks the one passive kind that belongs to a single girl. Team-wide passives in the same text
// are handled by `setteambuff`.
void CBuff::SetPrivateBuffFromItemPassive(std::string_view itemPassive) {
  combat::ForEachItemPassive(itemPassive, SkillCatalog::Current(),
                             [&](int32_t, const SkillRow& row) {
                               if (KindOf(row) != K::chainattack_addcount_private) return;
                               chainAttack_addcount_private = WrapAdd(
                                   chainAttack_addcount_private, combat::ItemPassiveValue(row));
                             });
}

// The fields before the `if` are rebuilt from the lists on each call, so they must be cleared both
// times or the sums would grow with each rebuild.
void Cteambuff::init(bool resetbuff) {
  additionaldamagePassCount = 0;
  GetadditionaldamagePassCountPercent = 0;
  richrate = mannerrate = sexyrate = defence = crirate = cridamage = 0;
  damage_decrease_reflect = regeneration_decrease = 0;
  reflect_group.clear();
  cridamage_group.clear();
  adddamage_50permyhp_increaseper_group.clear();
  damage_decrease_reflect_group.clear();
  regeneration_decrease_group.clear();
  raidShieldCount = 0;
  // True clears less, not more: shield count, broken-item state and timed buffs belong to the
  // running battle and survive a rebuild. False starts a battle with these empty too.
  if (!resetbuff) {
    damagePassCount = 0;
    itembroken = 0;
    validtime_buff_team.clear();
    validtime_debuff_team.clear();
  }
}

// Adds one girl's list to the team without a reset, so callers run `init` once and then pass the
// lists in turn.
void PlayerinfoCombat::SetTeamBuffFormGirlSkill(Cteambuff& teambuff,
                                                std::string_view girlSkillData,
                                                std::string_view resetType) {
  combat::ForEachSkillEntry(
      girlSkillData, SkillCatalog::Current(), -1, [&](const SkillEntry& e) {
        const SkillRow& row = *e.row;
        const int32_t value = combat::SkillValueAt(row, e.level);
        const K kind = KindOf(row);
        // conditiontype2 is passed as the group key, so a group effect from this row adds to the
        // entry for that group.
        if (ApplySharedTeamEffect(teambuff, kind, row.conditiontype2, value)) return;
        // On a first build the largest shield wins: counts of 5 and 3 leave 5. With "Resetbuff" or
        // "Itembroken" the count stays as it is, so a rebuild does not refill shields already
        // used.
        if (kind == K::damage_pass_count) {
          if (e.position >= kOwnSkills && resetType == "Accbroken") {
            teambuff.damagePassCount =
                std::max(0, combat::WrapSub(teambuff.damagePassCount, value));
          } else if (resetType != "Resetbuff" && resetType != "Itembroken") {
            // Team shields of several girls do not add up.
            teambuff.damagePassCount = std::max(teambuff.damagePassCount, value);
          }
        } else if (kind == K::addShield && teambuff.additionaldamagePassCount < value) {
          // The count and its percentage are replaced together, so the percentage belongs to the
          // largest shield. On a tie the earlier entry stays, and a value of 0 or less does not
          // replace the cleared 0.
          teambuff.additionaldamagePassCount = value;
          teambuff.GetadditionaldamagePassCountPercent = row.conditionvalue;
        }
      });
}

// The caller supplies kind and value; the row is looked up for its group key. An unknown id
// changes nothing, and the unnamed last argument is not read.
void PlayerinfoCombat::SetTeamBuffFormItemPassive(Cteambuff& teambuff, int32_t skillID,
                                                  combat::SkillKind passiveType,
                                                  int32_t passiveValue, std::string_view) {
  const SkillRow* row = SkillCatalog::Current().Skill(skillID);
  if (row == nullptr) return;
  if (ApplySharedTeamEffect(teambuff, passiveType, row->conditiontype2, passiveValue)) return;
  // Item shields do add up.
  if (passiveType == K::damage_pass_count) {
    // Two item shields of 1 and 2 on top of a skill shield of 5 give 8.
    teambuff.damagePassCount = WrapAdd(teambuff.damagePassCount, passiveValue);
  }
}

namespace {

// Derives kind and value from the row, so both ways of reading passive text apply an id by the
// same rule.
void ApplyItemPassiveToTeam(Cteambuff& teambuff, int32_t id, const SkillRow& row) {
  PlayerinfoCombat::SetTeamBuffFormItemPassive(teambuff, id, KindOf(row),
                                               combat::ItemPassiveValue(row), "");
}

// The five-list and list forms read only fields 0 and 2 of a part, and skip a part
// whose first field is empty or "0".
void ApplyItemPassiveFirstTwo(Cteambuff& teambuff, std::string_view itemPassive) {
  if (itemPassive.empty()) return;
  const SkillCatalog& catalog = SkillCatalog::Current();
  // For example, "101_5_102*0_7" tries ids 101 and 102 from the first part and skips the second,
  // whose first field is "0". Field 1 is not read.
  combat_text::ForEachPiece(itemPassive, '*', [&](std::string_view part, int) {
    const auto fields = combat_text::Split(part, '_');
    if (fields.size() < 2 || combat_text::IsEmptyOrZero(fields[0])) return;
    // The size check is needed because a part may have just two fields: "101_5" applies 101 and
    // has no field 2.
    for (size_t i : {size_t{0}, size_t{2}}) {
      if (i >= fields.size() || combat_text::IsEmptyOrZero(fields[i])) continue;
      // Text that is not a number and ids missing from the catalog both lead to a null row, which
      // is skipped without stopping the rest.
      const auto id = combat_text::ParseInt(fields[i]);
      const SkillRow* row = id ? catalog.Skill(*id) : nullptr;
      if (row) ApplyItemPassiveToTeam(teambuff, *id, *row);
    }
  });
}

}  // namespace

// With an empty resetType `nowteambuff` is left untouched and the result is new. With any other
// word `nowteambuff` itself is changed, and the return value is a copy of it.
Cteambuff PlayerinfoCombat::setteambuff(std::string_view skilldata1, std::string_view skilldata2,
                                        std::string_view skilldata3, std::string_view itemPassive,
                                        Cteambuff& nowteambuff, std::string_view resetType) {
  Cteambuff fresh;
  Cteambuff& team = resetType.empty() ? fresh : nowteambuff;
  // Follows the choice of team: a new one is cleared fully, while an existing one keeps its battle
  // state.
  team.init(!resetType.empty());
  for (std::string_view list : {skilldata1, skilldata2, skilldata3}) {
    SetTeamBuffFormGirlSkill(team, list, resetType);
  }
  // The rates were cleared by `init`, so leaving the passives out here is what takes a broken
  // item's bonuses away.
  if (resetType != "Itembroken") {
    combat::ForEachItemPassive(itemPassive, SkillCatalog::Current(),
                               [&](int32_t id, const SkillRow& row) {
                                 ApplyItemPassiveToTeam(team, id, row);
                               });
  }
  return team;
}

// Builds a new team from five lists and has no rebuild mode, so it passes an empty resetType on to
// the skills.
Cteambuff PlayerinfoCombat::setteambuff(std::string_view skilldata1, std::string_view skilldata2,
                                        std::string_view skilldata3, std::string_view skilldata4,
                                        std::string_view skilldata5,
                                        std::string_view itemPassive) {
  Cteambuff team;
  team.init(false);
  for (std::string_view list : {skilldata1, skilldata2, skilldata3, skilldata4, skilldata5}) {
    SetTeamBuffFormGirlSkill(team, list, "");
  }
  // Comes after the skills so that item shields add to the largest skill shield; in the reverse
  // order the larger-of rule would absorb them.
  ApplyItemPassiveFirstTwo(team, itemPassive);
  return team;
}

// Takes any number of lists; an empty vector gives a cleared team with the item passives alone.
Cteambuff PlayerinfoCombat::setteambuff(const std::vector<std::string>& skilldatas,
                                        std::string_view itemPassive) {
  Cteambuff team;
  team.init(false);
  for (const std::string& list : skilldatas) SetTeamBuffFormGirlSkill(team, list, "");
  ApplyItemPassiveFirstTwo(team, itemPassive);
  return team;
}
