#pragma once

#include <cstdint>
#include <vector>
#include "game/net/game_manager_part_trait.h"

namespace eng {
class Object;
}

class GameManagerFoundGirlListPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerFoundGirlListPart> = true;

// The relation screen's found-girl list of the game stage's controller: its build, its rows
// and the empty-filter message. Apart from the inventory window's part so the screens that
// only rebuild this list do not rebuild with the inventory's tabs.
class GameManagerFoundGirlListPart {
 public:
  // Rebuilds the relation screen's found-girl list; `index` not 0 scrolls it back to the start.
  void UpdateInvenGirl(int32_t index);
  // The relation screen's found-girl rows: the row at `index` of `InventoryGirlList`; the
  // empty-filter message.
  void OnRefreshInvenGirl(eng::Object& row, int32_t index);
  void CheckFilterRelation();
  // The last found-girl index seen before the current list build: rows above it are new.
  int32_t foundGirlSeenIndex = 0;
  bool foundGirlButtonsBound = false;
  int32_t updateinvengirllastindex = 0;
  std::vector<int32_t> InventoryGirlList;
};
