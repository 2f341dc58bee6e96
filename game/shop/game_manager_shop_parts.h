#pragma once

#include "game/shop/game_manager_shop_header_part.h"
#include "game/shop/game_manager_shop_part.h"

// The shop's parts of the game controller in one base, from which the complete class
// (game/stage/) derives: a new part of the shop edits this folder only.
class GameManagerShopParts
    : public GameManagerShopPart,
      public GameManagerShopHeaderPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_SHOP_GAME_MANAGER_PARTS(X) \
  X(GameManagerShopPart) \
  X(GameManagerShopHeaderPart)
