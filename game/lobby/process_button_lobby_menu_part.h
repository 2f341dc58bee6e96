#pragma once

#include "game/lobby/lobby_menu_state.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonLobbyMenuPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonLobbyMenuPart> = true;

// The lobby's four icon grids, rebuilt from the menu table on every entry to the lobby;
// the package windows, count-downs and entries placed beside them are the lobby menu's
// offers, package switches and banner parts.
class ProcessButtonLobbyMenuPart : public LobbyMenuState {
 public:
  // Tears the four grids down and builds them again from the menu table, the player and
  // the server's settings; does nothing without a lobby root.
  void initMenu();
};
