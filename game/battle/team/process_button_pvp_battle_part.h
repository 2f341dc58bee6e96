#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"

#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPvpBattlePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPvpBattlePart> = true;

// The PvP battle screen's buttons on the controller: the speed toggle and the skip of the
// fight, and the result panels' retry and to-lobby buttons.
class ProcessButtonPvpBattlePart {
 public:
  static void BindHandlers(eng::ui::Handlers<ProcessButton>& t);

  // The click, then the fight's speed toggle or skip, while a battle and its screen exist.
  void OnClickFightSpeedUp(ProcessButtonCorePart::UI_STATE state);
  void OnClickFightSkip(ProcessButtonCorePart::UI_STATE state);
  // Back to the PvP tab from the result panels; `value` "1" after a win.
  void endPVP(std::string value);
  void endPVPTotal();
  // Another fight: the PvP tab goes and the entry dialog opens.
  void OnClickRetryPVP();
  // The get-stronger tips after a loss: "pvp" or "adventure" in `value` closes that battle.
  void pvpTostrong(std::string value);
  void ClosePvPToStrong(ProcessButtonCorePart::UI_STATE state);
  // Turns the button a further 90 degrees and swaps the holder's item list and profile.
  void PVPitemChangebutton(eng::ui::ObjectRef obj, eng::ui::ObjectRef tran);
  eng::Routine delayPVPitemChangebutton(eng::ui::ObjectRef tran);
};
