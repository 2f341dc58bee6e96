#pragma once

#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/net/game_manager_settings_part.h"

// The server-driven settings' parts that the machinery reads, in one base from which the
// complete class (game/stage/) derives; the user data writes them (user_data.cpp). Settings
// only features read are parts of the lowest feature that reads them, which registers their
// user-data sections.
class GameManagerSettingsParts
    : public GameManagerSettingsPart,
      public GameManagerContentSettingsPart,
      public GameManagerContentsOnOffPart,
      public GameManagerServerStartPart,
      public GameManagerPremiumPackagesPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_SETTINGS_GAME_MANAGER_PARTS(X) \
  X(GameManagerSettingsPart) \
  X(GameManagerContentSettingsPart) \
  X(GameManagerContentsOnOffPart) \
  X(GameManagerServerStartPart) \
  X(GameManagerPremiumPackagesPart)
