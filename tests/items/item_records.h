#pragma once

#include <cstdint>

#include "game/data/playerinfo.h"

namespace items_test {

// Puts an item record under `unique` into the player's inventory.
inline void AddItem(playerinfo& player, int32_t unique, int32_t id, int32_t level, int32_t slot = 0, int32_t lock = 0) {
  using Rec = playerinfo::ST_Inventory_items;
  playerinfo::ItemRecord r{};
  r[Rec::id] = id;
  r[Rec::UniqueIndex] = unique;
  r[Rec::level] = level;
  r[Rec::invenslot] = slot;
  r[Rec::Lock] = lock;
  player.inventory_item[unique] = r;
}

}  // namespace items_test
