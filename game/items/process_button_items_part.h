#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonItemsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemsPart> = true;

// The accessory choices that many screens share: the girl and slot whose accessories are shown
// (game/items/item_choices.h forwards to them).
class ProcessButtonItemsPart {
 public:
  // The accessory slot chosen (from 1) and the girl whose accessories are shown.
  int32_t iSelectSlotAccessory = 1;
  // The girl whose accessories are composed.
  int32_t g_iSelectGirlIndex = 0;
};
