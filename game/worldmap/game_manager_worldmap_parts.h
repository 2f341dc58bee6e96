#pragma once

#include "game/worldmap/game_manager_worldmap_header_part.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"

// The world map's parts of the game controller in one base, from which the complete class
// (game/stage/) derives: a new part of the world map edits this folder only.
class GameManagerWorldmapParts
    : public GameManagerWorldmapPart,
      public GameManagerMysteryDungeonPart,
      public GameManagerWorldmapHeaderPart,
      public GameManagerOpenSchedulePart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_WORLDMAP_GAME_MANAGER_PARTS(X) \
  X(GameManagerWorldmapPart) \
  X(GameManagerMysteryDungeonPart) \
  X(GameManagerWorldmapHeaderPart) \
  X(GameManagerOpenSchedulePart)
