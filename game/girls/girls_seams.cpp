// The girl cards' operations that are not built yet: each only writes a debug line naming itself.
#include <string>

#include "engine/core/log.h"
#include "engine/ui/click_list.h"
#include "game/girls/process_button_girls_part.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonGirlsPart::SendGetAllInventoryGirl(std::string grade) {
  eng::log_debug("seam ProcessButton::SendGetAllInventoryGirl(\"{}\")", grade);
}
void ProcessButtonGirlsPart::SendPacketUpgradeGirl() { eng::log_debug("seam ProcessButton::SendPacketUpgradeGirl()"); }
void ProcessButtonGirlsPart::CloseReturnGirlSkill() { eng::log_debug("seam ProcessButton::CloseReturnGirlSkill()"); }
void ProcessButtonGirlsPart::ClickGirlStateItemFriendshipAll(std::string girlIndex) {
  eng::log_debug("seam ProcessButton::ClickGirlStateItemFriendshipAll(\"{}\")", girlIndex);
}
void ProcessButtonGirlsPart::onclickautodateOnce() { eng::log_debug("seam ProcessButton::onclickautodateOnce()"); }
void ProcessButtonGirlsPart::OpenSummonMythGirlHPDownWarningPopup(std::string param) {
  eng::log_debug("seam ProcessButton::OpenSummonMythGirlHPDownWarningPopup(\"{}\")", param);
}
void ProcessButtonGirlsPart::dategrade(int32_t grade, bool serverupdate, bool firstEnter) {
  eng::log_debug("seam ProcessButton::dategrade({}, {}, {})", grade, serverupdate, firstEnter);
}
void ProcessButtonGirlsPart::UpdateSearchCount(int32_t fromserver) {
  eng::log_debug("seam ProcessButton::UpdateSearchCount({})", fromserver);
}
void ProcessButtonGirlsPart::updategirlstate(int32_t girlindex) {
  eng::log_debug("seam ProcessButton::updategirlstate({})", girlindex);
}
void ProcessButtonGirlsPart::Updategirllevelup(int32_t girlindex) {
  eng::log_debug("seam ProcessButton::Updategirllevelup({})", girlindex);
}
void ProcessButtonGirlsPart::updateskillbook() { eng::log_debug("seam ProcessButton::updateskillbook()"); }
void ProcessButtonGirlsPart::UpdateGirlUpgrade(bool fromServer) {
  eng::log_debug("seam ProcessButton::UpdateGirlUpgrade({})", fromServer);
}
void ProcessButtonGirlsPart::UpdateFoodItemList(int32_t girlindex) {
  eng::log_debug("seam ProcessButton::UpdateFoodItemList({})", girlindex);
}
void GameManagerGirlsPart::showcallgirl(int32_t girlid, int32_t level, std::string title) {
  eng::log_debug("seam GameManager::showcallgirl({}, {}, \"{}\")", girlid, level, title);
}
void ProcessButtonGirlsPart::click_relation_date(eng::ui::ObjectRef /*obj*/, int32_t index) {
  eng::log_debug("seam ProcessButton::click_relation_date({})", index);
}
void ProcessButtonGirlsPart::onclickautodate() { eng::log_debug("seam ProcessButton::onclickautodate()"); }
void ProcessButtonGirlsPart::OnSendSummonMythGirl(std::string group, std::string data) {
  eng::log_debug("seam ProcessButton::OnSendSummonMythGirl(\"{}\", \"{}\")", group, data);
}
void ProcessButtonGirlsPart::ClickGirlDetail(int32_t girlId, int32_t costumeId, ProcessButtonCorePart::UI_STATE back,
                                             std::string direction, std::string actionValue) {
  eng::log_debug("seam ProcessButton::ClickGirlDetail({}, {}, {}, \"{}\", \"{}\")", girlId, costumeId, Idx(back),
                 direction, actionValue);
}
void ProcessButtonGirlsPart::LoadSearch(int32_t index, bool block, int32_t needlevel) {
  eng::log_debug("seam ProcessButton::LoadSearch({}, {}, {})", index, block, needlevel);
}
void ProcessButtonGirlsPart::LoadSearchChoice(int32_t index) {
  eng::log_debug("seam ProcessButton::LoadSearchChoice({})", index);
}
void ProcessButtonGirlsPart::InitDate() { eng::log_debug("seam ProcessButton::InitDate()"); }
void ProcessButtonGirlsPart::OnClickSearchCountReward() {
  eng::log_debug("seam ProcessButton::OnClickSearchCountReward()");
}
void ProcessButtonGirlsPart::sendsearchgirl(eng::ui::ObjectRef /*obj*/, std::string area, bool research) {
  eng::log_debug("seam ProcessButton::sendsearchgirl(\"{}\", {})", area, research);
}
void ProcessButtonGirlsPart::OnClickGetAllHunting() { eng::log_debug("seam ProcessButton::OnClickGetAllHunting()"); }
void ProcessButtonGirlsPart::facegramitemfilterclick(eng::ui::ObjectRef /*obj*/, int32_t filter) {
  eng::log_debug("seam ProcessButton::facegramitemfilterclick({})", filter);
}
void ProcessButtonGirlsPart::ChoiceOpenGirlMyth() { eng::log_debug("seam ProcessButton::ChoiceOpenGirlMyth()"); }
