#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonMythSummonPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMythSummonPart> = true;

// The myth girl summon: its screen, its opening and the summon request with its warning.
class ProcessButtonMythSummonPart {
 public:
  // Seams.
  void OpenSummonMythGirlHPDownWarningPopup(std::string param);
  void OnSendSummonMythGirl(std::string group, std::string data);
  // Seam: opens the myth girl summon (or its first-visit screen).
  void ChoiceOpenGirlMyth();
  // The myth girl summon's screen.
  eng::Object* Build_GirlMyth(std::string actionvalue);
};
