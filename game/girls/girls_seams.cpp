// The girl cards' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"
#include "game/ui/ui_state_cases.h"

void GameManagerGirlsPart::showcallgirl(int32_t girlid, int32_t level, std::string title) {
  eng::log_debug("seam GameManager::showcallgirl({}, {}, \"{}\")", girlid, level, title);
}

eng::Object* ProcessButtonGirlsPart::Build_searching(std::string v) { return ui::BuildSeam("Build_searching", v); }
eng::Object* ProcessButtonGirlsPart::Build_girldetail(std::string v) { return ui::BuildSeam("Build_girldetail", v); }
eng::Object* ProcessButtonGirlsPart::Build_date(std::string v) { return ui::BuildSeam("Build_date", v); }
eng::Object* ProcessButtonGirlsPart::Build_searchchoice(std::string v) { return ui::BuildSeam("Build_searchchoice", v); }
eng::Object* ProcessButtonGirlsPart::Build_GirlMyth(std::string v) { return ui::BuildSeam("Build_GirlMyth", v); }
