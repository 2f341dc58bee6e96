#include "engine/ui/handlers.h"
#include "game/ui/process_button.h"

// The handlers of the controller's own parts, by the names templates and screens bind.
void ProcessButtonCorePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  // Show, hide and destroy helpers.
  t.add<&ProcessButton::objsetactive>("objsetactive");
  t.add<&ProcessButton::objsetactiveclick>("objsetactiveclick");
  t.add<&ProcessButton::SetActiveObject>("SetActiveObject");
  t.add<&ProcessButton::webLinkURL>("webLinkURL");
  t.add<&ProcessButton::OnMain>("OnMain");
  // Popup lifecycle.
  t.add<&ProcessButton::deletepopup>("deletepopup");
  t.add<&ProcessButton::deletepopup_updateLobbyEffect>("deletepopup_updateLobbyEffect");
  t.add<&ProcessButton::DelayDeletePopup>("DelayDeletePopup");
  t.add<&ProcessButton::deletepopupobj>("deletepopupobj");
  t.add<&ProcessButton::DestroyGameObject>("DestroyGameObject");
  t.add<&ProcessButton::OpenRule>("OpenRule");
  t.add<&ProcessButton::Onclick_close>("Onclick_close");
  t.add<&ProcessButton::ChangeLayerUI>("ChangeLayerUI");
  // Screen switch and navigation.
  t.add<&ProcessButton::ChangeUI>("ChangeUI");
  t.add<&ProcessButton::delayChangeUI>("delayChangeUI");
  t.add<&ProcessButton::ChangeUIClick>("ChangeUIClick");
  t.add<&ProcessButton::ChangeUIWithSound>("ChangeUIWithSound");
  t.add<&ProcessButton::OnClickDestroyObj>("OnClickDestroyObj");
  t.add<&ProcessButton::BT_Lobby>("BT_Lobby");
  t.add<&ProcessButton::BT_relation>("BT_relation");
  t.add<&ProcessButton::BT_item>("BT_item");
  t.add<&ProcessButton::BT_upgrade>("BT_upgrade");
  t.add<&ProcessButton::BT_rebirth>("BT_rebirth");
  // Requests.
  t.add<&ProcessButton::sendtotalpacket3>("sendtotalpacket3");
  t.add<&ProcessButton::sendtotalpacket>("sendtotalpacket");
  t.add<&ProcessButton::sendtotalpacketString>("sendtotalpacketString");
  t.add<&ProcessButton::sendpacketvalue>("sendpacketvalue");
  // The picture tutorial's page buttons.
  t.add<&ProcessButton::imagetutorialNext>("imagetutorialNext");
  ProcessButtonDetailPart::BindHandlers(t);
  ProcessButtonConfirmPart::BindHandlers(t);
}

void ProcessButtonDetailPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OpenItemDetailPopup>("OpenItemDetailPopup");
  t.add<&ProcessButton::opengoodsdetailpopup>("opengoodsdetailpopup");
}
