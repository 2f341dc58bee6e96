// The girl cards' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/ui/process_button.h"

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
