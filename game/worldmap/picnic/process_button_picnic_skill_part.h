#pragma once

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPicnicSkillPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPicnicSkillPart> = true;

// The picnic's special-skill popup on the UI controller.
class ProcessButtonPicnicSkillPart {
 public:
  // The special-skill popup (picnic/special_skill.cpp) and its red dots.
  void OnClickSpecialSkill();
  void UpdatePicnicSkillRedPoint();
};
