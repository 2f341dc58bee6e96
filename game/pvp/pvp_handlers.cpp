#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonPvpPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonPvpPart::SelectPVPBasicOrTotal>("SelectPVPBasicOrTotal");
  t.add<&ProcessButtonPvpPart::EnterPVPBasicOrTotal>("EnterPVPBasicOrTotal");
  t.add<&ProcessButtonPvpPart::SendGetReward>("SendGetReward");
  t.add<&ProcessButtonPvpPart::SendPVPTotalNewsList>("SendPVPTotalNewsList");
  t.add<&ProcessButtonPvpPart::OpenStartPVP10Popup>("OpenStartPVP10Popup");
  t.add<&ProcessButtonPvpPart::OnClickCloseResultPVP5>("OnClickCloseResultPVP5");
  t.add<&ProcessButtonPvpPart::OnClickCloseResultPVP10>("OnClickCloseResultPVP10");
  t.add<&ProcessButtonPvpPart::HallofFameRule>("HallofFameRule");
  t.add<&ProcessButtonPvpPart::OnClickContestQuestion>("OnClickContestQuestion");
}
