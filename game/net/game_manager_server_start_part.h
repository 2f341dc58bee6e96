#pragma once

#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerServerStartPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerServerStartPart> = true;

// The server's opening date of the game stage's controller, kept as the server sends it.
// Most readers read it through game/net/server_start_date.h, which does not change with
// this part.
class GameManagerServerStartPart {
 public:
  std::string admin_serverStartDate;
};
