// The operations of the UI controller's own parts that are not built yet: each only writes
// a debug line naming itself.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/data/player/slot_array.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"

void ProcessButtonRedPointPart::updateredpoint() { eng::log_debug("seam ProcessButton::updateredpoint()"); }
void ProcessButtonFramePart::offauto() { eng::log_debug("seam ProcessButton::offauto()"); }
void GameManagerRewardPart::SetSpriteAndNameForReactionReward(std::string stdType, std::string stdVal,
                                                              eng::Object* /*Obj*/, eng::Object* /*ObjName*/,
                                                              eng::Object* /*uiButton*/, bool bGoodsName,
                                                              ProcessButtonCorePart::UI_STATE currentState) {
  eng::log_debug("seam GameManager::SetSpriteAndNameForReactionReward(\"{}\", \"{}\", {}, {})", stdType, stdVal,
                 bGoodsName, Idx(currentState));
}
void ProcessButtonDetailPart::openemblemdetailpopup(std::string emblemIndex) {
  eng::log_debug("seam ProcessButton::openemblemdetailpopup(\"{}\")", emblemIndex);
}
void ProcessButtonDetailPart::OpenItemDetailPopup(std::string itemID) {
  eng::log_debug("seam ProcessButton::OpenItemDetailPopup(\"{}\")", itemID);
}
void ProcessButtonDetailPart::opengoodsdetailpopup(std::string rewardtype) {
  eng::log_debug("seam ProcessButton::opengoodsdetailpopup(\"{}\")", rewardtype);
}
void ProcessButtonPopupPart::OpenPopupRewardAll(std::string stdAll, std::string Title) {
  eng::log_debug("seam ProcessButton::OpenPopupRewardAll(\"{}\", \"{}\")", stdAll, Title);
}
bool ProcessButtonRedPointPart::CheckPremiumPackageReddot() {
  eng::log_debug("seam ProcessButton::CheckPremiumPackageReddot()");
  return false;
}
void GameManagerRewardPart::GetTypeReward(std::string stdType, std::string stdVal, eng::Object* Obj,
                                          eng::Object* /*ObjName*/, eng::Object* /*uiButton*/,
                                          eng::Object* /*uiLabel*/, ProcessButtonCorePart::UI_STATE currentState,
                                          std::string actionValue, eng::Object* /*slotObj*/, bool bNameAddValue,
                                          bool bLabelAddValue) {
  eng::log_debug("seam GameManager::GetTypeReward(\"{}\", \"{}\", {}, {}, \"{}\", {}, {})", stdType, stdVal,
                 Obj != nullptr ? Obj->name() : "none", Idx(currentState), actionValue, bNameAddValue, bLabelAddValue);
}
