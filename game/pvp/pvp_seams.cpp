// The PvP screens' operations that are not built yet: each only writes a debug line naming itself.
#include "game/pvp/process_button_pvp_part.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonPvpPart::OpenPVPTotalDelayPopup(std::string remain) {
  seams::Seam("ProcessButton::OpenPVPTotalDelayPopup", seams::Quoted(remain));
}
void ProcessButtonPvpPart::OnClickCloseResultPVP5() { seams::Seam("ProcessButton::OnClickCloseResultPVP5"); }
void ProcessButtonPvpPart::OnClickCloseResultPVP10() { seams::Seam("ProcessButton::OnClickCloseResultPVP10"); }
void ProcessButtonPvpPart::StartPVP5() { seams::Seam("ProcessButton::StartPVP5"); }
void ProcessButtonPvpPart::StartPVP10(int32_t multiple) { seams::Seam("ProcessButton::StartPVP10", multiple); }
void ProcessButtonPvpPart::OnClickDirtyFightChallenge(std::string param) {
  seams::Seam("ProcessButton::OnClickDirtyFightChallenge", seams::Quoted(param));
}
void ProcessButtonPvpPart::OnClickDirtyFightTotalChallenge(std::string param) {
  seams::Seam("ProcessButton::OnClickDirtyFightTotalChallenge", seams::Quoted(param));
}
void ProcessButtonPvpPart::MoveContestSelectGirlPowerUp() {
  seams::Seam("ProcessButton::MoveContestSelectGirlPowerUp");
}
void ProcessButtonPvpPart::OpenStartPVP10Popup() { seams::Seam("ProcessButton::OpenStartPVP10Popup"); }
void ProcessButtonPvpPart::Loadpvpranktemplate() { seams::Seam("ProcessButton::Loadpvpranktemplate"); }
void ProcessButtonPvpPart::LoadPvPTotalRankTemplate() { seams::Seam("ProcessButton::LoadPvPTotalRankTemplate"); }
void ProcessButtonPvpPart::LoadOnePunchRanktemplate() {
  seams::Seam("ProcessButton::LoadOnePunchRanktemplate");
}
void ProcessButtonPvpPart::HallofFameRule() { seams::Seam("ProcessButton::HallofFameRule"); }
void ProcessButtonPvpPart::OnClickContestQuestion() { seams::Seam("ProcessButton::OnClickContestQuestion"); }
