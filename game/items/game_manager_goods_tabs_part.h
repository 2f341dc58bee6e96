#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "game/net/game_manager_part_trait.h"

class GameManagerGoodsTabsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerGoodsTabsPart> = true;

// The inventory's goods tabs' lists of the game stage's controller: treasures,
// illustrations and titles. Apart from the inventory part so the goods screens do not
// rebuild with the inventory's records.
class GameManagerGoodsTabsPart {
 public:
  // Sorted key-value lists of the inventory windows.
  using KeyValueList = std::vector<std::pair<std::string, std::string>>;

  KeyValueList TreasureData, illustrationData, EmblemData;
  std::vector<int32_t> IncludeGoodsId;
  bool resetScroll = true;
};
