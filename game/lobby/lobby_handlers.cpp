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
}
