#pragma once

#include "game/pvp/game_manager_contest_settings_part.h"
#include "game/pvp/game_manager_pvp_header_part.h"
#include "game/pvp/game_manager_pvp_part.h"

// The PvP's parts of the game controller in one base, from which the complete class
// (game/stage/) derives: a new part of the PvP edits this folder only.
class GameManagerPvpParts
    : public GameManagerPvpPart,
      public GameManagerPvpHeaderPart,
      public GameManagerContestSettingsPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_PVP_GAME_MANAGER_PARTS(X) \
  X(GameManagerPvpPart) \
  X(GameManagerPvpHeaderPart) \
  X(GameManagerContestSettingsPart)
