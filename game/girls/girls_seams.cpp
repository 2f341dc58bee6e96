// The girl cards' operations that are not built yet: each only writes a debug line naming itself.
#include <string>

#include "engine/ui/click_list.h"
#include "game/girls/process_button_girls_part.h"
#include "game/net/game_manager.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonGirlsPart::opengirlstate(int32_t girlIndex, bool bSound) {
  seams::Seam("ProcessButton::opengirlstate", girlIndex, bSound);
}
void ProcessButtonGirlsPart::onclickautodateOnce() { seams::Seam("ProcessButton::onclickautodateOnce"); }
void ProcessButtonGirlsPart::dategrade(int32_t grade, bool serverupdate, bool firstEnter) {
  seams::Seam("ProcessButton::dategrade", grade, serverupdate, firstEnter);
}
void GameManagerGirlsPart::showcallgirl(int32_t girlid, int32_t level, std::string title) {
  seams::Seam("GameManager::showcallgirl", girlid, level, seams::Quoted(title));
}
void ProcessButtonGirlsPart::click_relation_date(eng::ui::ObjectRef /*obj*/, int32_t index) {
  seams::Seam("ProcessButton::click_relation_date", index);
}
void ProcessButtonGirlsPart::onclickautodate() { seams::Seam("ProcessButton::onclickautodate"); }
void ProcessButtonGirlsPart::InitDate() { seams::Seam("ProcessButton::InitDate"); }
void ProcessButtonGirlsPart::facegramitemfilterclick(eng::ui::ObjectRef /*obj*/, int32_t filter) {
  seams::Seam("ProcessButton::facegramitemfilterclick", filter);
}
