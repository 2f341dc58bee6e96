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
  // Screen switch.
  t.add<&ProcessButton::ChangeUI>("ChangeUI");
  t.add<&ProcessButton::delayChangeUI>("delayChangeUI");
  // Navigation and close handlers.
  t.add<&ProcessButton::ChangeUIClick>("ChangeUIClick");
  t.add<&ProcessButton::ChangeUIWithSound>("ChangeUIWithSound");
  t.add<&ProcessButton::OnClickDestroyObj>("OnClickDestroyObj");
  t.add<&ProcessButton::CloseMyInfo>("CloseMyInfo");
  t.add<&ProcessButton::CloseEventGirl>("CloseEventGirl");
  t.add<&ProcessButton::OnClickCloseToWorldMap>("OnClickCloseToWorldMap");
  t.add<&ProcessButton::CloseDirtyFight>("CloseDirtyFight");
  t.add<&ProcessButton::CloseStudyRoom>("CloseStudyRoom");
  t.add<&ProcessButton::OnClickToDirtyFight>("OnClickToDirtyFight");
  t.add<&ProcessButton::OnClickToDirtyFightTotal>("OnClickToDirtyFightTotal");
  t.add<&ProcessButton::CloseCookieMarket>("CloseCookieMarket");
  t.add<&ProcessButton::CloseRankingEventPlay>("CloseRankingEventPlay");
  t.add<&ProcessButton::CloseNoticeMessage>("CloseNoticeMessage");
  t.add<&ProcessButton::CloseGirlDetail>("CloseGirlDetail");
  t.add<&ProcessButton::CloseGuildDungeon>("CloseGuildDungeon");
  t.add<&ProcessButton::CloseGuildDonate>("CloseGuildDonate");
  t.add<&ProcessButton::cloaseSweetstoreMessage>("cloaseSweetstoreMessage");
  t.add<&ProcessButton::CloseAccessorySlot>("CloseAccessorySlot");
  t.add<&ProcessButton::CloseSupply>("CloseSupply");
  t.add<&ProcessButton::CloseSupply_newTutorial>("CloseSupply_newTutorial");
  t.add<&ProcessButton::ChangeUIWithWorldMapPosition>("ChangeUIWithWorldMapPosition");
  t.add<&ProcessButton::ChangeUIFromWorldMapPosition>("ChangeUIFromWorldMapPosition");
  t.add<&ProcessButton::OnClickTitleDefenseReward>("OnClickTitleDefenseReward");
  t.add<&ProcessButton::OnCloseTitleRewardWindow>("OnCloseTitleRewardWindow");
  t.add<&ProcessButton::GoToFedex>("GoToFedex");
  t.add<&ProcessButton::GoToPointStore>("GoToPointStore");
  t.add<&ProcessButton::GoToLobbyStore>("GoToLobbyStore");
  t.add<&ProcessButton::BT_Lobby>("BT_Lobby");
  t.add<&ProcessButton::BT_relation>("BT_relation");
  t.add<&ProcessButton::SwitchInvenGirlFilter>("SwitchInvenGirlFilter");
  t.add<&ProcessButton::BT_item>("BT_item");
  t.add<&ProcessButton::BT_upgrade>("BT_upgrade");
  t.add<&ProcessButton::BT_rebirth>("BT_rebirth");
  t.add<&ProcessButton::BT_Introduction>("BT_Introduction");
  t.add<&ProcessButton::BT_NormalGirl>("BT_NormalGirl");
  t.add<&ProcessButton::BT_SpicialGirl>("BT_SpicialGirl");
  t.add<&ProcessButton::BT_memorypieces>("BT_memorypieces");
  t.add<&ProcessButton::BT_MyRealationship_addslot>("BT_MyRealationship_addslot");
  t.add<&ProcessButton::BT_layer_RewardList_Close>("BT_layer_RewardList_Close");
  t.add<&ProcessButton::BT_layer_GirlInfo>("BT_layer_GirlInfo");
  t.add<&ProcessButton::BT_layer_NotEnoughMessage>("BT_layer_NotEnoughMessage");
  t.add<&ProcessButton::testclose>("testclose");
  t.add<&ProcessButton::OnWorldMap>("OnWorldMap");
  // Requests.
  t.add<&ProcessButton::sendtotalpacket3>("sendtotalpacket3");
  t.add<&ProcessButton::sendtotalpacket>("sendtotalpacket");
  t.add<&ProcessButton::sendtotalpacketString>("sendtotalpacketString");
  t.add<&ProcessButton::sendpacketvalue>("sendpacketvalue");
  t.add<&ProcessButton::sendtotalpacketobj3>("sendtotalpacketobj3");
  t.add<&ProcessButton::sendtotalpacketobj>("sendtotalpacketobj");
  ProcessButtonDetailPart::BindHandlers(t);
  ProcessButtonConfirmPart::BindHandlers(t);
}
