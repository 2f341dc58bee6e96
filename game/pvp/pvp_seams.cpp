// The PvP screens' operations that are not built yet: each only writes a debug line naming itself.
#include "game/pvp/process_button_pvp_part.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonPvpPart::OnClickDirtyFightChallenge(std::string param) {
  seams::Seam("ProcessButton::OnClickDirtyFightChallenge", seams::Quoted(param));
}
void ProcessButtonPvpPart::OnClickDirtyFightTotalChallenge(std::string param) {
  seams::Seam("ProcessButton::OnClickDirtyFightTotalChallenge", seams::Quoted(param));
}
void ProcessButtonPvpPart::LoadOnePunchRanktemplate() {
  seams::Seam("ProcessButton::LoadOnePunchRanktemplate");
}
