#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGirlPanelPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlPanelPart> = true;

// The girl state screen's panel and skill book updates and the skill return's close.
class ProcessButtonGirlPanelPart {
 public:
  // Seams.
  void CloseReturnGirlSkill();
  void updategirlstate(int32_t girlindex);
  void updateskillbook();
};
