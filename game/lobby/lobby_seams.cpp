// The lobby's operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/ui/process_button.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonLobbyPart::initMenu() { eng::log_debug("seam ProcessButton::initMenu()"); }
void ProcessButtonLobbyPart::UpdateSetup() { eng::log_debug("seam ProcessButton::UpdateSetup()"); }
void ProcessButtonLobbyPart::OpenMyPower(bool open) { eng::log_debug("seam ProcessButton::OpenMyPower({})", open); }
void ProcessButtonLobbyPart::SetupLogout() { eng::log_debug("seam ProcessButton::SetupLogout()"); }
void ProcessButtonLobbyPart::maingirlmentrefresh() { eng::log_debug("seam ProcessButton::maingirlmentrefresh()"); }
void ProcessButtonLobbyPart::ClickMainGirlPresent() { eng::log_debug("seam ProcessButton::ClickMainGirlPresent()"); }
void ProcessButtonLobbyPart::UpdateLobbyGirlTime() { eng::log_debug("seam ProcessButton::UpdateLobbyGirlTime()"); }
void ProcessButtonLobbyPart::GoToSupply() { eng::log_debug("seam ProcessButton::GoToSupply()"); }
void ProcessButtonLobbyPart::UpdateTalkballon() { eng::log_debug("seam ProcessButton::UpdateTalkballon()"); }
void ProcessButtonLobbyPart::dailymissionboxOnOff(int32_t box, std::string name) {
  eng::log_debug("seam ProcessButton::dailymissionboxOnOff({}, \"{}\")", box, name);
}
void ProcessButtonLobbyPart::openDailymissionboxreward(int32_t box) {
  eng::log_debug("seam ProcessButton::openDailymissionboxreward({})", box);
}

eng::Object* ProcessButtonLobbyPart::Build_introduction(std::string v) { return ui::BuildSeam("Build_introduction", v); }
eng::Object* ProcessButtonLobbyPart::Build_facegram(std::string v) { return ui::BuildSeam("Build_facegram", v); }
eng::Object* ProcessButtonLobbyPart::Build_NormalGirlList(std::string v) { return ui::BuildSeam("Build_NormalGirlList", v); }
eng::Object* ProcessButtonLobbyPart::Build_SpecialGirlList(std::string v) { return ui::BuildSeam("Build_SpecialGirlList", v); }
eng::Object* ProcessButtonLobbyPart::Build_dailyreward(std::string v) { return ui::BuildSeam("Build_dailyreward", v); }
eng::Object* ProcessButtonLobbyPart::Build_achieve(std::string v) { return ui::BuildSeam("Build_achieve", v); }
eng::Object* ProcessButtonLobbyPart::Build_setup(std::string v) { return ui::BuildSeam("Build_setup", v); }
eng::Object* ProcessButtonLobbyPart::Build_StudyRoom(std::string v) { return ui::BuildSeam("Build_StudyRoom", v); }
eng::Object* ProcessButtonLobbyPart::Build_market(std::string v) { return ui::BuildSeam("Build_market", v); }
eng::Object* ProcessButtonLobbyPart::Build_BackGround(std::string v) { return ui::BuildSeam("Build_BackGround", v); }
eng::Object* ProcessButtonLobbyPart::Build_Supply(std::string v) { return ui::BuildSeam("Build_Supply", v); }
eng::Object* ProcessButtonLobbyPart::Build_MyInfo(std::string v) { return ui::BuildSeam("Build_MyInfo", v); }
