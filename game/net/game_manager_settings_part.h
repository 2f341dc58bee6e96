#pragma once

#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerSettingsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerSettingsPart> = true;

// The server-driven setting strings of the game stage's controller that the machinery reads,
// kept as the server sends them and parsed where they are read. The settings a feature reads
// have parts of their own beside this one (game/net/game_manager_*_part.h): the user data
// writes them all, so they stay in this folder.
class GameManagerSettingsPart {
 public:
  std::string admin_cafeLinkNum, periodevent_info, admin_noticemessage, admin_realTimeCDNVersion, newTutorial;
};
