// The girl cards' operations that are not built yet: each only writes a debug line naming itself.
#include <string>
#include "engine/core/log.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"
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
eng::Object* ProcessButtonGirlsPart::Build_searching(std::string v) { return ui::BuildSeam("Build_searching", v); }
eng::Object* ProcessButtonGirlsPart::Build_girldetail(std::string v) { return ui::BuildSeam("Build_girldetail", v); }
eng::Object* ProcessButtonGirlsPart::Build_date(std::string v) { return ui::BuildSeam("Build_date", v); }
eng::Object* ProcessButtonGirlsPart::Build_searchchoice(std::string v) { return ui::BuildSeam("Build_searchchoice", v); }
void ProcessButtonGirlsPart::ChoiceOpenGirlMyth() { eng::log_debug("seam ProcessButton::ChoiceOpenGirlMyth()"); }
