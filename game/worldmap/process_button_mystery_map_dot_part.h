#pragma once

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMysteryMapDotPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMysteryMapDotPart> = true;

// The mystery dungeon's spot on the world map, on the UI controller.
class ProcessButtonMysteryMapDotPart {
 public:
  // The mystery-dungeon spot's badge; cleared by the map's build outside the dungeon's window.
  bool mysteryDungeonWorldMapReddot = false;
};
