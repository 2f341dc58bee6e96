#pragma once

#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerContentSettingsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerContentSettingsPart> = true;

// The content switch settings of the game stage's controller: the lobby menu's fields, the
// event contents' windows and the accessory gacha, kept as the server sends them.
class GameManagerContentSettingsPart {
 public:
  std::string admin_lobbymenu, admin_eventcontent, admin_AccessoryGacha;
};
