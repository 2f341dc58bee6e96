#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonFoundGirlsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonFoundGirlsPart> = true;

// The found-girl choice screen after a search: its entries, taking them all and the
// inventory request.
class ProcessButtonFoundGirlsPart {
 public:
  // Seams.
  void SendGetAllInventoryGirl(std::string grade);
  void LoadSearchChoice(int32_t index);
  void OnClickGetAllHunting();

  // The choice screen (the screen switch calls it by state).
  eng::Object* Build_searchchoice(std::string actionvalue);
};
