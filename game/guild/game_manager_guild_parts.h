#pragma once

#include "game/guild/game_manager_guild_header_part.h"
#include "game/guild/game_manager_guild_part.h"

// The guild's parts of the game controller in one base, from which the complete class
// (game/stage/) derives: a new part of the guild edits this folder only.
class GameManagerGuildParts
    : public GameManagerGuildPart,
      public GameManagerGuildHeaderPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_GUILD_GAME_MANAGER_PARTS(X) \
  X(GameManagerGuildPart) \
  X(GameManagerGuildHeaderPart)
