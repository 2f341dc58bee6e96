#pragma once

#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerContentsOnOffPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerContentsOnOffPart> = true;

// The contents' on-off setting of the game stage's controller (which contents are closed for
// a while), kept as the server sends it.
class GameManagerContentsOnOffPart {
 public:
  std::string admin_contentsOnOff;
};
