// The events' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/object_ref.h"
#include "game/data/columns/event_columns.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/events/process_button_event_data_part.h"
#include "game/events/process_button_events_part.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/seams.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

// The result is empty for every index and position, so a caller cannot tell a missing notice from
// an existing one.
std::string ProcessButtonEventDataPart::GetAdmin_NoticeMessage(int32_t index, int32_t position) const {
  seams::Seam("ProcessButton::GetAdmin_NoticeMessage", index, position);
  return {};
}
// The delay is only logged, not waited for, and no routine starts. The lobby's link of the same
// name leads to ProcessButtonLobbyEventsPart instead.
void ProcessButtonEventDataPart::DelayOpenAttendanceReward(float delay, std::string reviewEvent) {
  seams::Seam("ProcessButton::DelayOpenAttendanceReward", delay, seams::Quoted(reviewEvent));
}
void ProcessButtonEventDataPart::UpdateNoticeMessage() { seams::Seam("ProcessButton::UpdateNoticeMessage"); }
// Nothing opens and the UI state stays as it was, so code after the call must not count on the
// page being there.
void ProcessButtonEventsPart::OpenPeriodEvent() { seams::Seam("ProcessButton::OpenPeriodEvent"); }
void ProcessButtonEventsPart::OpenFAQmain() { seams::Seam("ProcessButton::OpenFAQmain"); }
void ProcessButtonEventsPart::OpenServerOpenEvent() { seams::Seam("ProcessButton::OpenServerOpenEvent"); }
// No request is sent from here, so no reply will follow.
void ProcessButtonEventsPart::SendHallofFameRespectRank() {
  seams::Seam("ProcessButton::SendHallofFameRespectRank");
}
