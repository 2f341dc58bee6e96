// The world map's operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/ui/process_button.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonWorldmapPart::GetWorldMapForRedPoint() { eng::log_debug("seam ProcessButton::GetWorldMapForRedPoint()"); }
void ProcessButtonWorldmapPart::updateWorldMapRedPoint() { eng::log_debug("seam ProcessButton::updateWorldMapRedPoint()"); }
void ProcessButtonWorldmapPart::GetPostboxRedPoint() { eng::log_debug("seam ProcessButton::GetPostboxRedPoint()"); }
void ProcessButtonWorldmapPart::updategirldateprice() { eng::log_debug("seam ProcessButton::updategirldateprice()"); }
void ProcessButtonWorldmapPart::SendDailyScheduleInfo() { eng::log_debug("seam ProcessButton::SendDailyScheduleInfo()"); }

eng::Object* ProcessButtonWorldmapPart::Build_adventure(std::string v) { return ui::BuildSeam("Build_adventure", v); }
eng::Object* ProcessButtonWorldmapPart::Build_DimentionCrack(std::string v) { return ui::BuildSeam("Build_DimentionCrack", v); }
eng::Object* ProcessButtonWorldmapPart::Build_LegendGirlDungeonMenu(std::string v) { return ui::BuildSeam("Build_LegendGirlDungeonMenu", v); }
eng::Object* ProcessButtonWorldmapPart::Build_SpecialGirlEvent(std::string v) { return ui::BuildSeam("Build_SpecialGirlEvent", v); }
eng::Object* ProcessButtonWorldmapPart::Build_HanRiverPicnicMain(std::string v) { return ui::BuildSeam("Build_HanRiverPicnicMain", v); }
eng::Object* ProcessButtonWorldmapPart::Build_WorldMap(std::string v) { return ui::BuildSeam("Build_WorldMap", v); }
eng::Object* ProcessButtonWorldmapPart::Build_DirtyFightPvP(std::string v) { return ui::BuildSeam("Build_DirtyFightPvP", v); }
eng::Object* ProcessButtonWorldmapPart::Build_mysteryDungeon(std::string v) { return ui::BuildSeam("Build_mysteryDungeon", v); }
eng::Object* ProcessButtonWorldmapPart::Build_DirtyFightTotalEnter(std::string v) { return ui::BuildSeam("Build_DirtyFightTotalEnter", v); }
eng::Object* ProcessButtonWorldmapPart::Build_costumeStore(std::string v) { return ui::BuildSeam("Build_costumeStore", v); }
