/*
 * Binds the click names of the return popups to their methods. Popups name a handler by text
 * alone, so a name changed here must change in the AddOnClickEvent calls too, along with its
 * argument types.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/girls/process_button_girl_return_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGirlReturnPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonGirlReturnPart;
  t.add<&P::GirlReturnToStone>("GirlReturnToStone");
  t.add<&P::ShowReturnGirlPopup>("ShowReturnGirlPopup");
  t.add<&P::SelectReturnGirlReward>("SelectReturnGirlReward");
  t.add<&P::ConfirmReturnGirl>("ConfirmReturnGirl");
  t.add<&P::OpenReturnGirlFriendShip>("OpenReturnGirlFriendShip");
  t.add<&P::SendReturnFriendShip>("SendReturnFriendShip");
}
