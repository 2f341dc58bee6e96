// The events' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "engine/ui/click_list.h"
#include "engine/ui/object_ref.h"
#include "game/data/columns/event_columns.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/events/process_button_events_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

std::string ProcessButtonEventsPart::GetAdmin_NoticeMessage(int32_t index, int32_t position) const {
  eng::log_debug("seam ProcessButton::GetAdmin_NoticeMessage({}, {})", index, position);
  return {};
}
void ProcessButtonEventsPart::updatemission(bool lobby) { eng::log_debug("seam ProcessButton::updatemission({})", lobby); }
void ProcessButtonEventsPart::StartTutorial(GameDataManager::TutorialType_ type, bool test) {
  eng::log_debug("seam ProcessButton::StartTutorial({}, {})", Idx(type), test);
}
void ProcessButtonEventsPart::delayUpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state, float wait) {
  eng::log_debug("seam ProcessButton::delayUpdateTutorialEffect({}, {})", Idx(state), wait);
}
void ProcessButtonEventsPart::ProcessTutorial(int32_t step, bool inTutorial) {
  eng::log_debug("seam ProcessButton::ProcessTutorial({}, {})", step, inTutorial);
}
void ProcessButtonEventsPart::updatemission_new(bool isLobby) {
  eng::log_debug("seam ProcessButton::updatemission_new({})", isLobby);
}
void ProcessButtonEventsPart::updaterankingeventstore() {
  eng::log_debug("seam ProcessButton::updaterankingeventstore()");
}
void ProcessButtonEventsPart::UpdateTutorialEffect_new(ProcessButtonCorePart::UI_STATE state) {
  eng::log_debug("seam ProcessButton::UpdateTutorialEffect_new({})", Idx(state));
}
void ProcessButtonEventsPart::DelayStartTutorial(GameDataManager::TutorialType_ type, float delay, bool test) {
  eng::log_debug("seam ProcessButton::DelayStartTutorial({}, {}, {})", Idx(type), delay, test);
}
void ProcessButtonEventsPart::DelayOpenAttendanceReward(float delay, std::string reviewEvent) {
  eng::log_debug("seam ProcessButton::DelayOpenAttendanceReward({}, \"{}\")", delay, reviewEvent);
}
void ProcessButtonEventsPart::updategamestartchoicegirl() { eng::log_debug("seam ProcessButton::updategamestartchoicegirl()"); }
void ProcessButtonEventsPart::ClickMission(eng::ui::ObjectRef obj, bool trigger, bool keep, float delay) {
  eng::log_debug("seam ProcessButton::ClickMission({}, {}, {}, {})", obj ? obj.get()->name() : "none", trigger, keep,
                 delay);
}
void ProcessButtonEventsPart::UpdateNoticeMessage() { eng::log_debug("seam ProcessButton::UpdateNoticeMessage()"); }
void ProcessButtonEventsPart::updaterankingeventreward(std::string reward, std::string eventNumber,
                                                       std::string guildReward, std::string serverReward) {
  eng::log_debug("seam ProcessButton::updaterankingeventreward(\"{}\", \"{}\", \"{}\", \"{}\")", reward, eventNumber,
                 guildReward, serverReward);
}
void ProcessButtonEventsPart::OpenEventHotTimePopUp() { eng::log_debug("seam ProcessButton::OpenEventHotTimePopUp()"); }
void ProcessButtonEventsPart::OpenRankingEventRewardPreview(std::string rewardIndex) {
  eng::log_debug("seam ProcessButton::OpenRankingEventRewardPreview(\"{}\")", rewardIndex);
}
void ProcessButtonEventsPart::ChangeUIClcik_mainEventPlay() { eng::log_debug("seam ProcessButton::ChangeUIClcik_mainEventPlay()"); }
void ProcessButtonEventsPart::OpenPeriodEvent() { eng::log_debug("seam ProcessButton::OpenPeriodEvent()"); }
void ProcessButtonEventsPart::OpenFAQmain() { eng::log_debug("seam ProcessButton::OpenFAQmain()"); }
void ProcessButtonEventsPart::OpenServerOpenEvent() { eng::log_debug("seam ProcessButton::OpenServerOpenEvent()"); }
void ProcessButtonEventsPart::SendHallofFameRespectRank() {
  eng::log_debug("seam ProcessButton::SendHallofFameRespectRank()");
}
