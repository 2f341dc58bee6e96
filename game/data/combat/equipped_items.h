#pragma once

#include <array>
#include <cstdint>

#include "game/data/columns/girl_item_columns.h"
#include "game/data/playerinfo.h"

// The player's six equipped item slots, as the stat and bonus formulas walk them.
namespace combat {

inline constexpr std::array<GirlItemColumns::itemTemplate_, 10> kItemPassiveColumns = {
    GirlItemColumns::itemTemplate_::addSkillIndex,  GirlItemColumns::itemTemplate_::addSkillIndex2,
    GirlItemColumns::itemTemplate_::addSkillIndex3, GirlItemColumns::itemTemplate_::addSkillIndex4,
    GirlItemColumns::itemTemplate_::addSkillIndex5, GirlItemColumns::itemTemplate_::addSkillIndex6,
    GirlItemColumns::itemTemplate_::addSkillIndex7, GirlItemColumns::itemTemplate_::addSkillIndex8,
    GirlItemColumns::itemTemplate_::addSkillIndex9, GirlItemColumns::itemTemplate_::addSkillIndex10,
};

// fn(const ItemRecord&) for each slot itemslot_1..6, in order, whose unique index is
// above 0 and names an item the player holds.
template <class Fn>
void ForEachEquippedItem(const playerinfo& p, Fn&& fn) {
  using S = playerinfo::ST_characterdata_int;
  const auto first = static_cast<size_t>(Idx(S::itemslot_1));
  for (size_t slot = first; slot < first + 6; ++slot) {
    const int64_t unique = p.Data_int[slot];
    if (unique <= 0 || unique > INT32_MAX) continue;
    const auto it = p.inventory_item.find(static_cast<int32_t>(unique));
    if (it != p.inventory_item.end()) fn(it->second);
  }
}

}  // namespace combat
