#pragma once

#include <string>
#include <string_view>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPicnicAttackPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPicnicAttackPart> = true;

// The picnic seat fight's answer and count-down on the UI controller (picnic/tent_actions.cpp).
class ProcessButtonPicnicAttackPart {
 public:
  // The answer to a seat fight (tent, seat, the end of the wait or empty); false when the
  // record cannot be applied.
  bool PicnicAttackAnswer(std::string_view data);
  void ClosePicnicAttackRemainTime();
  // The second value of the picnic attack whose count-down runs; empty when none.
  std::string picnicAttackEffectOn;
};
