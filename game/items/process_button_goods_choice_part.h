#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonGoodsChoicePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGoodsChoicePart> = true;

// The goods choice that many item screens share (game/items/item_choices.h forwards to it).
class ProcessButtonGoodsChoicePart {
 public:
  // The goods kind of the inventory goods last clicked.
  int32_t invengoodsclickgoodtype = 0;
  // The choose-one box, empty when closed.
  eng::Handle<eng::Object> select_item_dark;
};
