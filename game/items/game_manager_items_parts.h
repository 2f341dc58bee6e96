#pragma once

#include "game/items/game_manager_found_girl_list_part.h"
#include "game/items/game_manager_girl_list_part.h"
#include "game/items/game_manager_goods_tabs_part.h"
#include "game/items/game_manager_inventory_dots_part.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/game_manager_owned_girls_part.h"
#include "game/items/game_manager_store_settings_part.h"

// The item screens' parts of the game controller in one base, from which the complete class
// (game/stage/) derives: a new part of the item screens edits this folder only.
class GameManagerItemsParts
    : public GameManagerItemsPart,
      public GameManagerGirlListPart,
      public GameManagerOwnedGirlsPart,
      public GameManagerInventoryPart,
      public GameManagerItemsHeaderPart,
      public GameManagerFoundGirlListPart,
      public GameManagerInventoryDotsPart,
      public GameManagerGoodsTabsPart,
      public GameManagerStoreSettingsPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_ITEMS_GAME_MANAGER_PARTS(X) \
  X(GameManagerItemsPart) \
  X(GameManagerGirlListPart) \
  X(GameManagerOwnedGirlsPart) \
  X(GameManagerInventoryPart) \
  X(GameManagerItemsHeaderPart) \
  X(GameManagerFoundGirlListPart) \
  X(GameManagerInventoryDotsPart) \
  X(GameManagerGoodsTabsPart) \
  X(GameManagerStoreSettingsPart)
