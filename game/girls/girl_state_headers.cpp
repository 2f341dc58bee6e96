// The reply headers of the owned-girl screens.
#include "game/girls/game_manager_girls_header_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_waiting_part.h"

// The enchant-many reply ends the wait its request opened; its records refresh the girl.
void GameManagerGirlsHeaderPart::Header_girlstateitemfriendshipAll(const ReplyHeader& /*header*/) {
  if (auto* waiting = LivePart<ProcessButtonWaitingPart>()) waiting->DestroyWaitingPopupObj();
}
