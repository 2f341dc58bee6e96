#include "engine/ui/handlers.h"
#include "game/ui/process_button.h"

void ProcessButtonPvpPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::SelectPVPBasicOrTotal>("SelectPVPBasicOrTotal");
  t.add<&ProcessButton::EnterPVPBasicOrTotal>("EnterPVPBasicOrTotal");
  t.add<&ProcessButton::SendGetReward>("SendGetReward");
  t.add<&ProcessButton::SendPVPTotalNewsList>("SendPVPTotalNewsList");
  t.add<&ProcessButton::OpenStartPVP10Popup>("OpenStartPVP10Popup");
  t.add<&ProcessButton::HallofFameRule>("HallofFameRule");
  t.add<&ProcessButton::OnClickContestQuestion>("OnClickContestQuestion");
}
