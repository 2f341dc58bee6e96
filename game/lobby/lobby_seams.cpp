// The lobby's operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/ui/process_button.h"

void ProcessButtonLobbyPart::initMenu() { eng::log_debug("seam ProcessButton::initMenu()"); }
void ProcessButtonLobbyPart::UpdateSetup() { eng::log_debug("seam ProcessButton::UpdateSetup()"); }
void ProcessButtonLobbyPart::OpenMyPower(bool open) { eng::log_debug("seam ProcessButton::OpenMyPower({})", open); }
void ProcessButtonLobbyPart::SetupLogout() { eng::log_debug("seam ProcessButton::SetupLogout()"); }
void ProcessButtonLobbyPart::UpdateTalkballon() { eng::log_debug("seam ProcessButton::UpdateTalkballon()"); }

eng::Routine ProcessButtonLobbyPart::delayplayFX(float delay, int32_t position, eng::ui::ObjectRef /*fx*/,
                                                 std::string grid) {
  eng::log_debug("seam ProcessButton::delayplayFX({}, {}, \"{}\")", delay, position, grid);
  co_return;
}

void ProcessButtonLobbyPart::dailymissionboxOnOff(int32_t box, std::string name) {
  eng::log_debug("seam ProcessButton::dailymissionboxOnOff({}, \"{}\")", box, name);
}

void ProcessButtonLobbyPart::SetEventName() { eng::log_debug("seam ProcessButton::SetEventName()"); }

void ProcessButtonLobbyPart::OnClickToStudyComplate(int32_t chair, int32_t girlIndex) {
  eng::log_debug("seam ProcessButton::OnClickToStudyComplate({}, {})", chair, girlIndex);
}

void ProcessButtonLobbyPart::OnClickToStudyComplateAll() {
  eng::log_debug("seam ProcessButton::OnClickToStudyComplateAll()");
}
