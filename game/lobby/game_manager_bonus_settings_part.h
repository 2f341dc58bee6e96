#pragma once

#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerBonusSettingsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerBonusSettingsPart> = true;

// The bonus settings of the game stage's controller: the ranking event's hot-time buff and
// the dirty fight's double reward flag, kept as the server sends them.
class GameManagerBonusSettingsPart {
 public:
  std::string admin_RankingeventBuff;
  std::string dirtyFightDoubleFlag = "0";
};
