/*
 * Builds and reads '*'-separated lists, a stat's enum number being its place in the food list.
 */
#include "game/data/player/field_lists.h"

#include "game/data/combat/list_text.h"
#include "game/data/player/slot_array.h"

namespace playerlists {

void AppendSkill(std::string& list, int64_t skillId, int64_t level) {
  // Both "1_2" and "1_2*" become "1_2*3_4", so no empty entry arises.
  if (!list.empty() && list.back() != '*') list += '*';
  list += std::to_string(skillId);
  list += '_';
  list += std::to_string(level);
}

int32_t FoodBonus(std::string_view fooddatas, PlayerContentKinds::girlStatType stat) {
  auto parts = combat_text::Split(fooddatas, '*');
  auto at = static_cast<size_t>(Idx(stat));
  if (at >= parts.size()) return 0;
  return combat_text::ParseInt(parts[at]).value_or(0);
}

}  // namespace playerlists
