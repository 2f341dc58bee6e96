#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonSupplyPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonSupplyPart> = true;

// The supply screen's collect buttons: one stock or all three, each a request the server
// answers with what was collected.
class ProcessButtonSupplyPart {
 public:
  // Asks for stock `type` (1 money, 2 tickets, 3 stat points, 4 all three); sends nothing
  // while the screen's count labels show none ready.
  void getstatfortime(int32_t type);
  void btnGetAllClick();
  // The lobby girl's supply box opens the supply screen; the power panel opens or closes.
  void GoToSupply();
  void OpenMyPower(bool open);
  // The player's information screen, opened from the power panel.
  eng::Object* Build_MyInfo(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& t);

 private:
  eng::Routine DelayGuideAfterCollect();
};
