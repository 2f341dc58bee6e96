#pragma once

#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/game_manager_special_offers_part.h"

// The lobby's parts of the game controller in one base, from which the complete class
// (game/stage/) derives: a new part of the lobby edits this folder only.
class GameManagerLobbyParts
    : public GameManagerLobbyPart,
      public GameManagerLobbyHeaderPart,
      public GameManagerBonusSettingsPart,
      public GameManagerSpecialOffersPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_LOBBY_GAME_MANAGER_PARTS(X) \
  X(GameManagerLobbyPart) \
  X(GameManagerLobbyHeaderPart) \
  X(GameManagerBonusSettingsPart) \
  X(GameManagerSpecialOffersPart)
