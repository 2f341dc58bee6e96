#pragma once

#include <array>
#include <cstdint>
#include "game/net/game_manager_part_trait.h"

class GameManagerStartChoicePart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerStartChoicePart> = true;

// The start-choice girls of the game stage's controller: the area search's four girls and
// which of them are won. Apart from the events part so the girl screens do not rebuild with
// the events' records.
class GameManagerStartChoicePart {
 public:
  std::array<bool, 4> choicegirllistIDs{};
  std::array<int32_t, 4> choicegirlids{};
};
