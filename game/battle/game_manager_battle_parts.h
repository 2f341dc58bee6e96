#pragma once

#include "game/battle/adventure/game_manager_adventure_headers_part.h"
#include "game/battle/game_manager_battle_header_part.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/battle/team/game_manager_pvp_battle_headers_part.h"

// The battles' parts of the game controller in one base, from which the complete class
// (game/stage/) derives: a new part of the battles edits this folder only.
class GameManagerBattleParts
    : public GameManagerBattlePart,
      public GameManagerAdventureHeadersPart,
      public GameManagerBattleHeaderPart,
      public GameManagerPvpBattleHeadersPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_BATTLE_GAME_MANAGER_PARTS(X) \
  X(GameManagerBattlePart) \
  X(GameManagerAdventureHeadersPart) \
  X(GameManagerBattleHeaderPart) \
  X(GameManagerPvpBattleHeadersPart)
