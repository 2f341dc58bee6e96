#include "engine/ui/handlers.h"
#include "game/ui/process_button.h"

void ProcessButtonShopPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OpenVipBounsRewardInfo>("OpenVipBounsRewardInfo");
  t.add<&ProcessButton::onClickLobbydia>("onClickLobbydia");
  t.add<&ProcessButton::closevipgrade_openvipgetgirl>("closevipgrade_openvipgetgirl");
  t.add<&ProcessButton::ClosePurchaseEvent>("ClosePurchaseEvent");
  t.add<&ProcessButton::OnClickStore>("OnClickStore");
  t.add<&ProcessButton::switchdailypackage>("switchdailypackage");
  t.add<&ProcessButton::switchdiapackage>("switchdiapackage");
  t.add<&ProcessButton::CloseDailyPackage>("CloseDailyPackage");
}
