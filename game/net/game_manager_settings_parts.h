#pragma once

#include "game/net/game_manager_bonus_settings_part.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/net/game_manager_open_schedule_part.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/net/game_manager_settings_part.h"
#include "game/net/game_manager_special_offers_part.h"
#include "game/net/game_manager_store_settings_part.h"

// The server-driven settings' parts of the game controller in one base, from which the
// complete class (game/stage/) derives. The user data writes them all (user_data.cpp), so
// they live here even where only a feature reads them.
class GameManagerSettingsParts
    : public GameManagerSettingsPart,
      public GameManagerContentSettingsPart,
      public GameManagerContentsOnOffPart,
      public GameManagerOpenSchedulePart,
      public GameManagerServerStartPart,
      public GameManagerPremiumPackagesPart,
      public GameManagerSpecialOffersPart,
      public GameManagerStoreSettingsPart,
      public GameManagerBonusSettingsPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_SETTINGS_GAME_MANAGER_PARTS(X) \
  X(GameManagerSettingsPart) \
  X(GameManagerContentSettingsPart) \
  X(GameManagerContentsOnOffPart) \
  X(GameManagerOpenSchedulePart) \
  X(GameManagerServerStartPart) \
  X(GameManagerPremiumPackagesPart) \
  X(GameManagerSpecialOffersPart) \
  X(GameManagerStoreSettingsPart) \
  X(GameManagerBonusSettingsPart)
