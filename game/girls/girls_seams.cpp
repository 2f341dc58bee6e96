// The girl cards' operations that are not built yet: each only writes a debug line naming itself.
#include <string>

#include "engine/ui/click_list.h"
#include "game/girls/process_button_girls_part.h"
#include "game/net/game_manager.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonGirlsPart::SendGetAllInventoryGirl(std::string grade) {
  seams::Seam("ProcessButton::SendGetAllInventoryGirl", seams::Quoted(grade));
}
void ProcessButtonGirlsPart::SendPacketUpgradeGirl() { seams::Seam("ProcessButton::SendPacketUpgradeGirl"); }
void ProcessButtonGirlsPart::CloseReturnGirlSkill() { seams::Seam("ProcessButton::CloseReturnGirlSkill"); }
void ProcessButtonGirlsPart::ClickGirlStateItemFriendshipAll(std::string girlIndex) {
  seams::Seam("ProcessButton::ClickGirlStateItemFriendshipAll", seams::Quoted(girlIndex));
}
void ProcessButtonGirlsPart::onclickautodateOnce() { seams::Seam("ProcessButton::onclickautodateOnce"); }
void ProcessButtonGirlsPart::OpenSummonMythGirlHPDownWarningPopup(std::string param) {
  seams::Seam("ProcessButton::OpenSummonMythGirlHPDownWarningPopup", seams::Quoted(param));
}
void ProcessButtonGirlsPart::dategrade(int32_t grade, bool serverupdate, bool firstEnter) {
  seams::Seam("ProcessButton::dategrade", grade, serverupdate, firstEnter);
}
void ProcessButtonGirlsPart::UpdateSearchCount(int32_t fromserver) {
  seams::Seam("ProcessButton::UpdateSearchCount", fromserver);
}
void ProcessButtonGirlsPart::updategirlstate(int32_t girlindex) {
  seams::Seam("ProcessButton::updategirlstate", girlindex);
}
void ProcessButtonGirlsPart::Updategirllevelup(int32_t girlindex) {
  seams::Seam("ProcessButton::Updategirllevelup", girlindex);
}
void ProcessButtonGirlsPart::updateskillbook() { seams::Seam("ProcessButton::updateskillbook"); }
void ProcessButtonGirlsPart::UpdateGirlUpgrade(bool fromServer) {
  seams::Seam("ProcessButton::UpdateGirlUpgrade", fromServer);
}
void ProcessButtonGirlsPart::UpdateFoodItemList(int32_t girlindex) {
  seams::Seam("ProcessButton::UpdateFoodItemList", girlindex);
}
void GameManagerGirlsPart::showcallgirl(int32_t girlid, int32_t level, std::string title) {
  seams::Seam("GameManager::showcallgirl", girlid, level, seams::Quoted(title));
}
void ProcessButtonGirlsPart::click_relation_date(eng::ui::ObjectRef /*obj*/, int32_t index) {
  seams::Seam("ProcessButton::click_relation_date", index);
}
void ProcessButtonGirlsPart::onclickautodate() { seams::Seam("ProcessButton::onclickautodate"); }
void ProcessButtonGirlsPart::OnSendSummonMythGirl(std::string group, std::string data) {
  seams::Seam("ProcessButton::OnSendSummonMythGirl", seams::Quoted(group), seams::Quoted(data));
}
void ProcessButtonGirlsPart::ClickGirlDetail(int32_t girlId, int32_t costumeId, ProcessButtonCorePart::UI_STATE back,
                                             std::string direction, std::string actionValue) {
  seams::Seam("ProcessButton::ClickGirlDetail", girlId, costumeId, Idx(back), seams::Quoted(direction),
              seams::Quoted(actionValue));
}
void ProcessButtonGirlsPart::LoadSearch(int32_t index, bool block, int32_t needlevel) {
  seams::Seam("ProcessButton::LoadSearch", index, block, needlevel);
}
void ProcessButtonGirlsPart::LoadSearchChoice(int32_t index) {
  seams::Seam("ProcessButton::LoadSearchChoice", index);
}
void ProcessButtonGirlsPart::InitDate() { seams::Seam("ProcessButton::InitDate"); }
void ProcessButtonGirlsPart::OnClickSearchCountReward() {
  seams::Seam("ProcessButton::OnClickSearchCountReward");
}
void ProcessButtonGirlsPart::sendsearchgirl(eng::ui::ObjectRef /*obj*/, std::string area, bool research) {
  seams::Seam("ProcessButton::sendsearchgirl", seams::Quoted(area), research);
}
void ProcessButtonGirlsPart::OnClickGetAllHunting() { seams::Seam("ProcessButton::OnClickGetAllHunting"); }
void ProcessButtonGirlsPart::facegramitemfilterclick(eng::ui::ObjectRef /*obj*/, int32_t filter) {
  seams::Seam("ProcessButton::facegramitemfilterclick", filter);
}
void ProcessButtonGirlsPart::ChoiceOpenGirlMyth() { seams::Seam("ProcessButton::ChoiceOpenGirlMyth"); }
