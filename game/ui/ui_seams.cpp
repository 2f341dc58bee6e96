// The operations of the UI controller's own parts that are not built yet: each only writes
// a debug line naming itself.
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/data/player/slot_array.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"

std::string ProcessButtonContentPart::GetContentsOnOffData(PlayerContentKinds::ContentsOnOffCategories category) {
  eng::log_debug("seam ProcessButton::GetContentsOnOffData({})", Idx(category));
  return {};
}

void ProcessButtonRedPointPart::updateredpoint() { eng::log_debug("seam ProcessButton::updateredpoint()"); }

bool ProcessButtonRedPointPart::CheckPremiumPackageReddot() {
  eng::log_debug("seam ProcessButton::CheckPremiumPackageReddot()");
  return false;
}

void ProcessButtonFramePart::UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state) {
  eng::log_debug("seam ProcessButton::UpdateTutorialEffect({})", Idx(state));
}

void ProcessButtonFramePart::offauto() { eng::log_debug("seam ProcessButton::offauto()"); }

void ProcessButtonAskPart::askpopup(eng::ui::ObjectRef obj, eAskType asktype, std::string param, bool bSound,
                                    float time) {
  eng::log_debug("seam ProcessButton::askpopup({}, {}, \"{}\", {}, {})", obj ? obj.get()->name() : "none",
                 Idx(asktype), param, bSound, time);
}

void ProcessButtonAskPart::askpopupcheck(eng::ui::ObjectRef obj, eAskType asktype, std::string param) {
  eng::log_debug("seam ProcessButton::askpopupcheck({}, {}, \"{}\")", obj ? obj.get()->name() : "none", Idx(asktype),
                 param);
}

void GameManagerRewardPart::SetSpriteAndNameForReactionReward(std::string stdType, std::string stdVal,
                                                              eng::Object* /*Obj*/, eng::Object* /*ObjName*/,
                                                              eng::Object* /*uiButton*/, bool bGoodsName,
                                                              ProcessButtonCorePart::UI_STATE currentState) {
  eng::log_debug("seam GameManager::SetSpriteAndNameForReactionReward(\"{}\", \"{}\", {}, {})", stdType, stdVal,
                 bGoodsName, Idx(currentState));
}

void GameManagerRewardPart::GetTypeReward(std::string stdType, std::string stdVal, eng::Object* Obj,
                                          eng::Object* /*ObjName*/, eng::Object* /*uiButton*/,
                                          eng::Object* /*uiLabel*/, ProcessButtonCorePart::UI_STATE currentState,
                                          std::string actionValue, eng::Object* /*slotObj*/, bool bNameAddValue,
                                          bool bLabelAddValue) {
  eng::log_debug("seam GameManager::GetTypeReward(\"{}\", \"{}\", {}, {}, \"{}\", {}, {})", stdType, stdVal,
                 Obj != nullptr ? Obj->name() : "none", Idx(currentState), actionValue, bNameAddValue, bLabelAddValue);
}
