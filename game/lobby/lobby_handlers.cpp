#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonLobbyPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonLobbyPart::OpenMyPower>("OpenMyPower");
  t.add<&ProcessButtonLobbyPart::maingirlmentrefresh>("maingirlmentrefresh");
  t.add<&ProcessButtonLobbyPart::ClickMainGirlPresent>("ClickMainGirlPresent");
  t.add<&ProcessButtonLobbyPart::GoToSupply>("GoToSupply");
  t.add<&ProcessButtonLobbyPart::OpenSupplyRule>("OpenSupplyRule");
}
