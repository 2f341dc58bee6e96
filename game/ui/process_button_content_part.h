#pragma once

#include <cstdint>
#include <string>

#include "game/data/player/content_kinds.h"
#include "game/data/player/player_slots.h"

// Server-driven content switches and the player's numbers as screens read them.
class ProcessButtonContentPart {
 public:
  // The player's slot; for `crystal` the bought plus the free crystal. 0 without a player.
  int64_t userintdata(PlayerSlotKinds::ST_characterdata_int index);
  // Seam: the three '#'-joined parts of the contents on/off setting of a category.
  std::string GetContentsOnOffData(PlayerContentKinds::ContentsOnOffCategories category);
};
