// The way back to the lobby that a reply asks for after a pause.
#include "engine/core/routine.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_switch_part.h"

eng::Routine ProcessButtonLobbyPart::DelayAndGotoLobby(float delay) {
  co_await eng::seconds(delay);
  PartOf<ProcessButtonSwitchPart>(ControllerOf(*this)).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
}
