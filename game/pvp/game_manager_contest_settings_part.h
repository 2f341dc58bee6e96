#pragma once

#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerContestSettingsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerContestSettingsPart> = true;

// The contest's main record of the game stage's controller, kept as the server sends it and
// parsed where it is read (contest_kit.h).
class GameManagerContestSettingsPart {
 public:
  std::string ContestMainData;
};
