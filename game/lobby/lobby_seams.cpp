// The lobby's operations that are not built yet: each only writes a debug line naming itself.
#include "engine/ui/click_list.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonLobbyPart::OpenSupplyRule() { seams::Seam("ProcessButton::OpenSupplyRule"); }
