// The inventory's operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"
#include "game/ui/ui_state_cases.h"

void GameManagerItemsPart::UpdateMySlotGirlInfo() { eng::log_debug("seam GameManager::UpdateMySlotGirlInfo()"); }

eng::Object* ProcessButtonItemsPart::Build_relation(std::string v) { return ui::BuildSeam("Build_relation", v); }
eng::Object* ProcessButtonItemsPart::Build_item(std::string v) { return ui::BuildSeam("Build_item", v); }
eng::Object* ProcessButtonItemsPart::Build_item2(std::string v) { return ui::BuildSeam("Build_item2", v); }
eng::Object* ProcessButtonItemsPart::Build_memorypieces(std::string v) { return ui::BuildSeam("Build_memorypieces", v); }
eng::Object* ProcessButtonItemsPart::Build_illustration(std::string v) { return ui::BuildSeam("Build_illustration", v); }
eng::Object* ProcessButtonItemsPart::Build_ChaosCube(std::string v) { return ui::BuildSeam("Build_ChaosCube", v); }
eng::Object* ProcessButtonItemsPart::Build_Title(std::string v) { return ui::BuildSeam("Build_Title", v); }
