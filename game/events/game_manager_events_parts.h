#pragma once

#include "game/events/game_manager_events_header_part.h"
#include "game/events/game_manager_events_part.h"

// The events' parts of the game controller in one base, from which the complete class
// (game/stage/) derives: a new part of the events edits this folder only.
class GameManagerEventsParts
    : public GameManagerEventsPart,
      public GameManagerEventsHeaderPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_EVENTS_GAME_MANAGER_PARTS(X) \
  X(GameManagerEventsPart) \
  X(GameManagerEventsHeaderPart)
