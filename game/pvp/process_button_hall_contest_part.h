#pragma once

#include <string>

#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonHallContestPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonHallContestPart> = true;

// The hall of fame's and the contest's entry screens and rule popups.
class ProcessButtonHallContestPart {
 public:
  // The hall of fame's respect ranking popup.
  eng::Handle<eng::Object> HallofFameRespectRank;
  // The hall of fame's and the contest's rule popups, bound by name. Closing the contest's
  // shows the contest screen again, or switches to it when it is gone.
  void HallofFameRule();
  void OnClickContestQuestion();
  void CloseContestQustionPopUp();
  // The builds of the hall of fame and contest screens.
  eng::Object* Build_HallofFame(std::string actionvalue);
  eng::Object* Build_Contest(std::string actionvalue);
};
