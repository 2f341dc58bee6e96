#pragma once

#include <cstdint>
#include "game/net/game_manager_part_trait.h"

class GameManagerGirlFilterPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerGirlFilterPart> = true;

// The found-girl list's grade filter of the game stage's controller, which the relation
// screen, the auto date and the take-all confirmations read. Kept apart from the girl list's
// view state (`GameManagerGirlListPart`) so that the filter's readers do not rebuild with the
// album's.
class GameManagerGirlFilterPart {
 public:
  int32_t filterType = 0;
  int32_t filterTypegirlcount = 0;
};
