// The lobby's operations that are not built yet: each only writes a debug line naming itself.
#include "engine/ui/click_list.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/net/game_manager.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonLobbyPart::UpdateSetup() { seams::Seam("ProcessButton::UpdateSetup"); }
void ProcessButtonLobbyPart::SetupLogout() { seams::Seam("ProcessButton::SetupLogout"); }
void ProcessButtonLobbyPart::setupmode(int32_t i) { seams::Seam("ProcessButton::setupmode", i); }
void ProcessButtonLobbyPart::ChargeStudyRoom() { seams::Seam("ProcessButton::ChargeStudyRoom"); }
void ProcessButtonLobbyPart::OnRecieveStudyData(std::string status, std::string Data) {
  seams::Seam("ProcessButton::OnRecieveStudyData", seams::Quoted(status), seams::Quoted(Data));
}
void GameManagerLobbyPart::ChangeBackground(int32_t iSelect) {
  seams::Seam("GameManager::ChangeBackground", iSelect);
}
void ProcessButtonLobbyPart::OnClickToStudyComplate(int32_t chair, int32_t girlIndex) {
  seams::Seam("ProcessButton::OnClickToStudyComplate", chair, girlIndex);
}
void ProcessButtonLobbyPart::OnClickToStudyComplateAll() {
  seams::Seam("ProcessButton::OnClickToStudyComplateAll");
}
void ProcessButtonLobbyPart::OnClickScenarioBtn() { seams::Seam("ProcessButton::OnClickScenarioBtn"); }
void ProcessButtonLobbyPart::setLocalPush() { seams::Seam("ProcessButton::setLocalPush"); }
void ProcessButtonLobbyPart::SetupCoupon() { seams::Seam("ProcessButton::SetupCoupon"); }
void ProcessButtonLobbyPart::OpenSupplyRule() { seams::Seam("ProcessButton::OpenSupplyRule"); }
void GameManagerLobbyPart::UpdateFacegram() { seams::Seam("GameManager::UpdateFacegram"); }
void ProcessButtonLobbyPart::OpenStudy() { seams::Seam("ProcessButton::OpenStudy"); }
void GameManagerLobbyPart::OpenBackGround() { seams::Seam("GameManager::OpenBackGround"); }
