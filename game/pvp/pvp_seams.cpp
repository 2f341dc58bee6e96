// The PvP screens' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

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
void ProcessButtonPvpPart::OpenStartPVP10Popup() { eng::log_debug("seam ProcessButton::OpenStartPVP10Popup()"); }
void ProcessButtonPvpPart::Loadpvpranktemplate() { eng::log_debug("seam ProcessButton::Loadpvpranktemplate()"); }
void ProcessButtonPvpPart::LoadPvPTotalRankTemplate() { eng::log_debug("seam ProcessButton::LoadPvPTotalRankTemplate()"); }
void ProcessButtonPvpPart::LoadOnePunchRanktemplate() {
  eng::log_debug("seam ProcessButton::LoadOnePunchRanktemplate()");
}
void ProcessButtonPvpPart::HallofFameRule() { eng::log_debug("seam ProcessButton::HallofFameRule()"); }
void ProcessButtonPvpPart::OnClickContestQuestion() { eng::log_debug("seam ProcessButton::OnClickContestQuestion()"); }
