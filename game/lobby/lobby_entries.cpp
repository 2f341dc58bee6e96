// The state that enters the lobby's market, through its own screen.
#include <string>

#include "game/lobby/process_button_lobby_part.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"

eng::Object* ProcessButtonLobbyPart::Build_market(std::string /*actionvalue*/) {
  OpenMarket();
  return nullptr;
}

