// The world map operations that are not built yet: each only writes a debug line naming
// itself.
#include <string>

#include "engine/core/log.h"
#include "game/ui/process_button.h"

void ProcessButtonWorldmapPart::UpdateDarkGirl() { eng::log_debug("seam ProcessButton::UpdateDarkGirl()"); }
void ProcessButtonWorldmapPart::updateadventure(std::string stageNum, std::string difficulty) {
  eng::log_debug("seam ProcessButton::updateadventure(\"{}\", \"{}\")", stageNum, difficulty);
}
void ProcessButtonWorldmapPart::updateadventureLobby(std::string type) {
  eng::log_debug("seam ProcessButton::updateadventureLobby(\"{}\")", type);
}
void ProcessButtonWorldmapPart::UpdateDailySchedule() { eng::log_debug("seam ProcessButton::UpdateDailySchedule()"); }
void ProcessButtonWorldmapPart::updatekillingtimecontent(eng::ui::ObjectRef /*obj*/, int32_t type) {
  eng::log_debug("seam ProcessButton::updatekillingtimecontent({})", type);
}
void ProcessButtonWorldmapPart::updateWorldMapRedPoint() {
  eng::log_debug("seam ProcessButton::updateWorldMapRedPoint()");
}
