#pragma once

#include <string>
#include <utility>
#include <vector>
#include "game/net/game_manager_part_trait.h"

class GameManagerOwnedGirlsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerOwnedGirlsPart> = true;

// The owned-girl list of the game stage's controller, in the inventory's order, which the
// girls' screens and the accessory slots step through.
class GameManagerOwnedGirlsPart {
 public:
  // Sorted key-value pairs (sort key, girl id).
  std::vector<std::pair<std::string, std::string>> MemoryData;
};
