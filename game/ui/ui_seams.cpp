// The operations of the UI controller's own parts that are not built yet: each only writes
// a debug line naming itself.
#include <string>

#include "engine/core/log.h"
#include "game/data/player/slot_array.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"

void ProcessButtonSwitchPart::ChangeUI(UI_STATE state, std::string actionvalue) {
  eng::log_debug("seam ProcessButton::ChangeUI({}, \"{}\")", Idx(state), actionvalue);
}

void ProcessButtonSwitchPart::DelayChangeUI(UI_STATE state, float time, std::string actionvalue) {
  eng::log_debug("seam ProcessButton::DelayChangeUI({}, {}, \"{}\")", Idx(state), time, actionvalue);
}

void ProcessButtonSwitchPart::delayChangeUI(eng::ui::ObjectRef /*clicked*/, UI_STATE state,
                                            std::string actionvalue) {
  eng::log_debug("seam ProcessButton::delayChangeUI({}, \"{}\")", Idx(state), actionvalue);
}

void ProcessButtonSwitchPart::changeMenu(ProcessButtonCorePart::eMenuTap tab) {
  eng::log_debug("seam ProcessButton::changeMenu({})", Idx(tab));
}

void ProcessButtonNavigationPart::BT_Lobby() { eng::log_debug("seam ProcessButton::BT_Lobby()"); }
void ProcessButtonNavigationPart::BT_relation() { eng::log_debug("seam ProcessButton::BT_relation()"); }
void ProcessButtonNavigationPart::BT_item() { eng::log_debug("seam ProcessButton::BT_item()"); }
void ProcessButtonNavigationPart::BT_upgrade() { eng::log_debug("seam ProcessButton::BT_upgrade()"); }
void ProcessButtonNavigationPart::BT_rebirth(std::string value) {
  eng::log_debug("seam ProcessButton::BT_rebirth(\"{}\")", value);
}

void ProcessButtonRequestPart::sendtotalpacket3(Totalpacket_type type, std::string value, std::string value2,
                                                std::string value3, bool /*sound*/) {
  eng::log_debug("seam ProcessButton::sendtotalpacket3({}, \"{}\", \"{}\", \"{}\")", Idx(type), value, value2,
                 value3);
}

void ProcessButtonRequestPart::sendtotalpacket(Totalpacket_type type, std::string value, std::string value2,
                                               bool /*sound*/) {
  eng::log_debug("seam ProcessButton::sendtotalpacket({}, \"{}\", \"{}\")", Idx(type), value, value2);
}

void ProcessButtonRequestPart::sendtotalpacketString(Totalpacket_type type, std::string value, std::string value2,
                                                     std::string value3) {
  eng::log_debug("seam ProcessButton::sendtotalpacketString({}, \"{}\", \"{}\", \"{}\")", Idx(type), value,
                 value2, value3);
}

int64_t ProcessButtonContentPart::userintdata(PlayerSlotKinds::ST_characterdata_int index) {
  eng::log_debug("seam ProcessButton::userintdata({})", Idx(index));
  return 0;
}

bool ProcessButtonContentPart::isAdminEventcontent(GachaEvent contenttype) const {
  eng::log_debug("seam ProcessButton::isAdminEventcontent({})", Idx(contenttype));
  return false;
}

std::string ProcessButtonContentPart::GetContentsOnOffData(PlayerContentKinds::ContentsOnOffCategories category) {
  eng::log_debug("seam ProcessButton::GetContentsOnOffData({})", Idx(category));
  return {};
}

void ProcessButtonRedPointPart::updateredpoint() { eng::log_debug("seam ProcessButton::updateredpoint()"); }

void ProcessButtonFramePart::UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state) {
  eng::log_debug("seam ProcessButton::UpdateTutorialEffect({})", Idx(state));
}

void ProcessButtonFramePart::offauto() { eng::log_debug("seam ProcessButton::offauto()"); }

void GameManagerRewardPart::SetSpriteAndNameForReactionReward(std::string stdType, std::string stdVal,
                                                              eng::Object* /*Obj*/, eng::Object* /*ObjName*/,
                                                              eng::Object* /*uiButton*/, bool bGoodsName,
                                                              ProcessButtonCorePart::UI_STATE currentState) {
  eng::log_debug("seam GameManager::SetSpriteAndNameForReactionReward(\"{}\", \"{}\", {}, {})", stdType, stdVal,
                 bGoodsName, Idx(currentState));
}

std::string ProcessButtonContentPart::rewardtypename(std::string type) {
  eng::log_debug("seam ProcessButton::rewardtypename(\"{}\")", type);
  return {};
}

int64_t ProcessButtonContentPart::getintdatacountbygoodstype(std::string type) {
  eng::log_debug("seam ProcessButton::getintdatacountbygoodstype(\"{}\")", type);
  return 0;
}

int32_t ProcessButtonContentPart::GetCurrentDay() {
  eng::log_debug("seam ProcessButton::GetCurrentDay()");
  return 0;
}

int32_t ProcessButtonHelpersPart::GetGirlClassCount(std::string compareGirlClass) {
  eng::log_debug("seam ProcessButton::GetGirlClassCount(\"{}\")", compareGirlClass);
  return 0;
}

int32_t ProcessButtonHelpersPart::GetGirlGroupCount(std::string compareGirlType) {
  eng::log_debug("seam ProcessButton::GetGirlGroupCount(\"{}\")", compareGirlType);
  return 0;
}

eng::Routine ProcessButtonHelpersPart::delayupdatetoturlaieffect() {
  eng::log_debug("seam ProcessButton::delayupdatetoturlaieffect()");
  co_return;
}

eng::Routine ProcessButtonHelpersPart::WhileGameCenterLink() {
  eng::log_debug("seam ProcessButton::WhileGameCenterLink()");
  co_return;
}

void ProcessButtonWaitingPart::waitingpopup(eWaitingType waitingtype, std::string param) {
  eng::log_debug("seam ProcessButton::waitingpopup({}, \"{}\")", Idx(waitingtype), param);
}

void ProcessButtonNavigationPart::GoToPointStore() { eng::log_debug("seam ProcessButton::GoToPointStore()"); }
void ProcessButtonNavigationPart::GoToLobbyStore() { eng::log_debug("seam ProcessButton::GoToLobbyStore()"); }

eng::Routine ProcessButtonRequestPart::_delayPicnicAttackSendTotalPacket(float time, eng::ui::ObjectRef /*particle*/,
                                                                         eng::ui::ObjectRef /*tweener*/,
                                                                         Totalpacket_type type, std::string value,
                                                                         std::string value2) {
  eng::log_debug("seam ProcessButton::_delayPicnicAttackSendTotalPacket({}, {}, \"{}\", \"{}\")", time, Idx(type),
                 value, value2);
  co_return;
}

void ProcessButtonDetailPart::OpenItemDetailPopup(std::string itemID) {
  eng::log_debug("seam ProcessButton::OpenItemDetailPopup(\"{}\")", itemID);
}

void ProcessButtonDetailPart::opengoodsdetailpopup(std::string rewardtype) {
  eng::log_debug("seam ProcessButton::opengoodsdetailpopup(\"{}\")", rewardtype);
}
