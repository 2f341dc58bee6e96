#pragma once

#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerOpenSchedulePart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerOpenSchedulePart> = true;

// The opening schedules of the game stage's controller: the contents' open terms and the
// fight modes' days, kept as the server sends them.
class GameManagerOpenSchedulePart {
 public:
  std::string admin_contentsOpenTerms, dirtyFightServerSchedule, onePunchServerSchedule, pvpTotalOpenDay;
};
