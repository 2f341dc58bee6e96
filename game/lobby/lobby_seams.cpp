// The lobby's operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/ui/process_button.h"

void ProcessButtonLobbyPart::initMenu() { eng::log_debug("seam ProcessButton::initMenu()"); }
void ProcessButtonLobbyPart::UpdateSetup() { eng::log_debug("seam ProcessButton::UpdateSetup()"); }
void ProcessButtonLobbyPart::OpenMyPower(bool open) { eng::log_debug("seam ProcessButton::OpenMyPower({})", open); }
void ProcessButtonLobbyPart::SetupLogout() { eng::log_debug("seam ProcessButton::SetupLogout()"); }
void ProcessButtonLobbyPart::setupmode(int32_t i) { eng::log_debug("seam ProcessButton::setupmode({})", i); }
void ProcessButtonLobbyPart::ChargeStudyRoom() { eng::log_debug("seam ProcessButton::ChargeStudyRoom()"); }
