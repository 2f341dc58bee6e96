#pragma once

#include <string>
#include <vector>
#include "game/net/game_manager_part_trait.h"

class GameManagerInventoryDotsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerInventoryDotsPart> = true;

// The inventory's red dots of the game stage's controller. Apart from the inventory window's
// part: the records and hooks that only refresh the dots do not rebuild with its tabs.
class GameManagerInventoryDotsPart {
 public:
  // The inventory's red dots: items to upgrade, girls, treasures, illustrations and titles.
  void checkpropertydot();
  // The titles that show a red dot in the titles tab.
  std::vector<std::string> redDotEmblem;
};
