// The PvP screens' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/ui/process_button.h"

void ProcessButtonPvpPart::StartPVP5() { eng::log_debug("seam ProcessButton::StartPVP5()"); }
void ProcessButtonPvpPart::StartPVP10(int32_t multiple) { eng::log_debug("seam ProcessButton::StartPVP10({})", multiple); }
void ProcessButtonPvpPart::OnClickDirtyFightChallenge(std::string param) {
  eng::log_debug("seam ProcessButton::OnClickDirtyFightChallenge(\"{}\")", param);
}
void ProcessButtonPvpPart::OnClickDirtyFightTotalChallenge(std::string param) {
  eng::log_debug("seam ProcessButton::OnClickDirtyFightTotalChallenge(\"{}\")", param);
}
void ProcessButtonPvpPart::MoveContestSelectGirlPowerUp() {
  eng::log_debug("seam ProcessButton::MoveContestSelectGirlPowerUp()");
}
