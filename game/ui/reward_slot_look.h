#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"

namespace replies {

// How a goods slot ("itemslot_items_dailypackage") shows reward kind k with amount or id a:
// the part that carries the picture, its atlas (null: the part's own), the picture, the
// "needlevel" text, the click handler (null: none) with its argument, and whether
// "Sprite2" and "Sprite3" are hidden. `icon` is the goods table's icon of the kind; when
// it is there it decides.
struct SlotLook {
  const char* picture;
  const char* atlas;
  std::string sprite;
  std::string needlevel;
  const char* click;
  std::string argument;
  bool hideSprites;
};
SlotLook LookOf(ProcessButton& ui, int32_t k, int64_t a, const std::string& icon);

}  // namespace replies
