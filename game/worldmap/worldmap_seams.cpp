// The world map contents' operations that are not built yet: each only writes a debug line
// naming itself.
#include <string>

#include "engine/ui/click_list.h"
#include "engine/ui/object_ref.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"
#include "game/worldmap/process_button_worldmap_part.h"

void ProcessButtonWorldmapPart::UpdateDarkGirl() { seams::Seam("ProcessButton::UpdateDarkGirl"); }
void ProcessButtonWorldmapPart::UpdateDailySchedule() { seams::Seam("ProcessButton::UpdateDailySchedule"); }
void ProcessButtonWorldmapPart::updatekillingtimecontent(eng::ui::ObjectRef /*obj*/, int32_t type) {
  seams::Seam("ProcessButton::updatekillingtimecontent", type);
}
void ProcessButtonWorldmapPart::updategirldateprice() { seams::Seam("ProcessButton::updategirldateprice"); }
void ProcessButtonWorldmapPart::SendDailyScheduleInfo() { seams::Seam("ProcessButton::SendDailyScheduleInfo"); }

void ProcessButtonWorldmapPart::OpenEventGirl(int32_t index) {
  seams::Seam("ProcessButton::OpenEventGirl", index);
}
