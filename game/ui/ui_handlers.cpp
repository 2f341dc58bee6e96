/*
 * Fills the table that turns handler names, as text, into methods of the controller's parts. Each
 * entry pairs a method with the name that templates and screens use, so a click bound to a name
 * can reach code in whichever part owns it. The core part registers the methods of several parts
 * itself, then passes the same table to the detail and confirm parts for theirs. The table is
 * typed on the controller, not on a part, which is what lets the parts share it.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_navigation_part.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/ui/process_button_switch_part.h"

// The handlers of the controller's own parts, by the names templates and screens bind.
void ProcessButtonCorePart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  // Show, hide and destroy helpers.
  t.add<&ProcessButtonCorePart::objsetactive>("objsetactive");
  // The compiler checks the method but not the text. Renaming a method breaks the build here,
  // while changing the quoted name compiles and leaves templates asking for a name that is gone.
  t.add<&ProcessButtonCorePart::objsetactiveclick>("objsetactiveclick");
  t.add<&ProcessButtonCorePart::SetActiveObject>("SetActiveObject");
  t.add<&ProcessButtonCorePart::webLinkURL>("webLinkURL");
  t.add<&ProcessButtonCorePart::OnMain>("OnMain");
  // Popup lifecycle.
  t.add<&ProcessButtonPopupPart::deletepopup>("deletepopup");
  // A variant with its own name, so a template chooses the extra lobby step by name and not by an
  // argument.
  t.add<&ProcessButtonPopupPart::deletepopup_updateLobbyEffect>("deletepopup_updateLobbyEffect");
  t.add<&ProcessButtonPopupPart::DelayDeletePopup>("DelayDeletePopup");
  t.add<&ProcessButtonPopupPart::deletepopupobj>("deletepopupobj");
  t.add<&ProcessButtonPopupPart::DestroyGameObject>("DestroyGameObject");
  t.add<&ProcessButtonPopupPart::OpenRule>("OpenRule");
  t.add<&ProcessButtonPopupPart::Onclick_close>("Onclick_close");
  // Belongs to the popup part despite its likeness to ChangeUI, which the switch part owns.
  t.add<&ProcessButtonPopupPart::ChangeLayerUI>("ChangeLayerUI");
  // Screen switch.
  t.add<&ProcessButtonSwitchPart::ChangeUI>("ChangeUI");
  // The delayed and the direct switch are separate names; a binding picks one of them.
  t.add<&ProcessButtonSwitchPart::delayChangeUI>("delayChangeUI");
  // Navigation and close handlers.
  t.add<&ProcessButtonNavigationPart::ChangeUIClick>("ChangeUIClick");
  t.add<&ProcessButtonNavigationPart::ChangeUIWithSound>("ChangeUIWithSound");
  t.add<&ProcessButtonNavigationPart::OnClickDestroyObj>("OnClickDestroyObj");
  t.add<&ProcessButtonNavigationPart::CloseMyInfo>("CloseMyInfo");
  // Screens have close handlers of their own, so a new screen with special closing steps needs its
  // own entry in this group.
  t.add<&ProcessButtonNavigationPart::CloseEventGirl>("CloseEventGirl");
  t.add<&ProcessButtonNavigationPart::OnClickCloseToWorldMap>("OnClickCloseToWorldMap");
  t.add<&ProcessButtonNavigationPart::CloseDirtyFight>("CloseDirtyFight");
  t.add<&ProcessButtonNavigationPart::CloseStudyRoom>("CloseStudyRoom");
  t.add<&ProcessButtonNavigationPart::OnClickToDirtyFight>("OnClickToDirtyFight");
  // This name begins with the whole of the one before it, so the two differ only when compared to
  // the end.
  t.add<&ProcessButtonNavigationPart::OnClickToDirtyFightTotal>("OnClickToDirtyFightTotal");
  t.add<&ProcessButtonNavigationPart::CloseCookieMarket>("CloseCookieMarket");
  t.add<&ProcessButtonNavigationPart::CloseRankingEventPlay>("CloseRankingEventPlay");
  t.add<&ProcessButtonNavigationPart::CloseNoticeMessage>("CloseNoticeMessage");
  t.add<&ProcessButtonNavigationPart::CloseGirlDetail>("CloseGirlDetail");
  t.add<&ProcessButtonNavigationPart::CloseGuildDungeon>("CloseGuildDungeon");
  t.add<&ProcessButtonNavigationPart::CloseGuildDonate>("CloseGuildDonate");
  // The text repeats the method's spelling letter for letter, and bindings have to use exactly the
  // same letters.
  t.add<&ProcessButtonNavigationPart::cloaseSweetstoreMessage>("cloaseSweetstoreMessage");
  t.add<&ProcessButtonNavigationPart::CloseAccessorySlot>("CloseAccessorySlot");
  t.add<&ProcessButtonNavigationPart::CloseSupply>("CloseSupply");
  t.add<&ProcessButtonNavigationPart::CloseSupply_newTutorial>("CloseSupply_newTutorial");
  // This name and the next differ in a single word, With against From, and lead to different
  // methods.
  t.add<&ProcessButtonNavigationPart::ChangeUIWithWorldMapPosition>("ChangeUIWithWorldMapPosition");
  t.add<&ProcessButtonNavigationPart::ChangeUIFromWorldMapPosition>("ChangeUIFromWorldMapPosition");
  t.add<&ProcessButtonNavigationPart::OnClickTitleDefenseReward>("OnClickTitleDefenseReward");
  t.add<&ProcessButtonNavigationPart::OnCloseTitleRewardWindow>("OnCloseTitleRewardWindow");
  t.add<&ProcessButtonNavigationPart::GoToFedex>("GoToFedex");
  t.add<&ProcessButtonNavigationPart::GoToPointStore>("GoToPointStore");
  t.add<&ProcessButtonNavigationPart::GoToLobbyStore>("GoToLobbyStore");
  t.add<&ProcessButtonNavigationPart::BT_Lobby>("BT_Lobby");
  t.add<&ProcessButtonNavigationPart::BT_relation>("BT_relation");
  t.add<&ProcessButtonNavigationPart::SwitchInvenGirlFilter>("SwitchInvenGirlFilter");
  t.add<&ProcessButtonNavigationPart::BT_item>("BT_item");
  t.add<&ProcessButtonNavigationPart::BT_upgrade>("BT_upgrade");
  t.add<&ProcessButtonNavigationPart::BT_rebirth>("BT_rebirth");
  t.add<&ProcessButtonNavigationPart::BT_Introduction>("BT_Introduction");
  t.add<&ProcessButtonNavigationPart::BT_NormalGirl>("BT_NormalGirl");
  // As with the other entries, the spelling is part of the key: changing it means changing the
  // bindings that use it too.
  t.add<&ProcessButtonNavigationPart::BT_SpicialGirl>("BT_SpicialGirl");
  t.add<&ProcessButtonNavigationPart::BT_memorypieces>("BT_memorypieces");
  t.add<&ProcessButtonNavigationPart::BT_MyRealationship_addslot>("BT_MyRealationship_addslot");
  t.add<&ProcessButtonNavigationPart::BT_layer_RewardList_Close>("BT_layer_RewardList_Close");
  t.add<&ProcessButtonNavigationPart::BT_layer_GirlInfo>("BT_layer_GirlInfo");
  t.add<&ProcessButtonNavigationPart::BT_layer_NotEnoughMessage>("BT_layer_NotEnoughMessage");
  t.add<&ProcessButtonNavigationPart::testclose>("testclose");
  t.add<&ProcessButtonNavigationPart::OnWorldMap>("OnWorldMap");
  // Requests.
  t.add<&ProcessButtonRequestPart::sendtotalpacket3>("sendtotalpacket3");
  // The sendtotalpacket names differ only in their endings (none, 3, String, obj, obj3), and each
  // leads to its own method.
  t.add<&ProcessButtonRequestPart::sendtotalpacket>("sendtotalpacket");
  t.add<&ProcessButtonRequestPart::sendtotalpacketString>("sendtotalpacketString");
  // Grouped with the requests by use, although the method lives in the helpers part.
  t.add<&ProcessButtonHelpersPart::sendpacketvalue>("sendpacketvalue");
  t.add<&ProcessButtonRequestPart::sendtotalpacketobj3>("sendtotalpacketobj3");
  t.add<&ProcessButtonRequestPart::sendtotalpacketobj>("sendtotalpacketobj");
  // These two calls add to the same table, so names chosen there must not clash with the ones
  // above.
  ProcessButtonDetailPart::BindHandlers(t);
  ProcessButtonConfirmPart::BindHandlers(t);
}
