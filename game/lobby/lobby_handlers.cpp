#include "engine/ui/handlers.h"
#include "game/ui/process_button.h"

void ProcessButtonLobbyPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OpenMyPower>("OpenMyPower");
  t.add<&ProcessButton::SetupLogout>("SetupLogout");
  t.add<&ProcessButton::OnClickToStudyComplate>("OnClickToStudyComplate");
  t.add<&ProcessButton::OnClickToStudyComplateAll>("OnClickToStudyComplateAll");
  t.add<&ProcessButton::maingirlmentrefresh>("maingirlmentrefresh");
  t.add<&ProcessButton::ClickMainGirlPresent>("ClickMainGirlPresent");
  t.add<&ProcessButton::GoToSupply>("GoToSupply");
  t.add<&ProcessButton::setupmode>("setupmode");
  t.add<&ProcessButton::clicklobbymenu>("clicklobbymenu");
  t.add<&ProcessButton::OnClickScenarioBtn>("OnClickScenarioBtn");
  t.add<&ProcessButton::setLocalPush>("setLocalPush");
  t.add<&ProcessButton::SetupCoupon>("SetupCoupon");
  t.add<&ProcessButton::OpenSupplyRule>("OpenSupplyRule");
}
