#pragma once

#include "game/girls/game_manager_combat_part.h"
#include "game/girls/game_manager_girl_filter_part.h"
#include "game/girls/game_manager_girls_header_part.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/girls/game_manager_start_choice_part.h"

// The girl screens' parts of the game controller in one base, from which the complete class
// (game/stage/) derives: a new part of the girl screens edits this folder only.
class GameManagerGirlsParts
    : public GameManagerGirlsPart,
      public GameManagerCombatPart,
      public GameManagerGirlsHeaderPart,
      public GameManagerStartChoicePart,
      public GameManagerGirlFilterPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_GIRLS_GAME_MANAGER_PARTS(X) \
  X(GameManagerGirlsPart) \
  X(GameManagerCombatPart) \
  X(GameManagerGirlsHeaderPart) \
  X(GameManagerStartChoicePart) \
  X(GameManagerGirlFilterPart)
