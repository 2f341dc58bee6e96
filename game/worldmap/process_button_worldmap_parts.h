#pragma once

#include "game/worldmap/mystery/process_button_mystery_part.h"
#include "game/worldmap/process_button_worldmap_part.h"

// The world map's parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the world map edits this folder only.
class ProcessButtonWorldmapParts
    : public ProcessButtonWorldmapPart,
      public ProcessButtonMysteryDungeonPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_WORLDMAP_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonWorldmapPart) \
  X(ProcessButtonMysteryDungeonPart)
