// The events' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/data/player/slot_array.h"
#include "game/ui/process_button.h"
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
void ProcessButtonEventsPart::setMainEventReddotMainLobby() {
  eng::log_debug("seam ProcessButton::setMainEventReddotMainLobby()");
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
void ProcessButtonEventsPart::SetRankingEvent1() { eng::log_debug("seam ProcessButton::SetRankingEvent1()"); }
void ProcessButtonEventsPart::SetRankingEvent(std::string& /*scheduleRow*/, std::string& /*eventIndex*/,
                                              std::string& /*rewardIndex*/, const GameDataManager::ScheduleGrid& grid,
                                              std::string eventNumber) {
  eng::log_debug("seam ProcessButton::SetRankingEvent({}, \"{}\")", grid.Name(), eventNumber);
}
void ProcessButtonEventsPart::ClickMission(eng::ui::ObjectRef obj, bool trigger, bool keep, float delay) {
  eng::log_debug("seam ProcessButton::ClickMission({}, {}, {}, {})", obj ? obj.get()->name() : "none", trigger, keep,
                 delay);
}
void ProcessButtonEventsPart::UpdateNoticeMessage() { eng::log_debug("seam ProcessButton::UpdateNoticeMessage()"); }
void ProcessButtonEventsPart::rankingeventChecktime(int32_t marker, std::string serverTime) {
  eng::log_debug("seam ProcessButton::rankingeventChecktime({}, \"{}\")", marker, serverTime);
}
eng::Object* ProcessButtonEventsPart::Build_tutorial(std::string v) { return ui::BuildSeam("Build_tutorial", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent(std::string v) { return ui::BuildSeam("Build_rankingevent", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventplay(std::string v) { return ui::BuildSeam("Build_rankingeventplay", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward(std::string v) { return ui::BuildSeam("Build_rankingeventreward", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent2(std::string v) { return ui::BuildSeam("Build_rankingevent2", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent3(std::string v) { return ui::BuildSeam("Build_rankingevent3", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward2(std::string v) { return ui::BuildSeam("Build_rankingeventreward2", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward3(std::string v) { return ui::BuildSeam("Build_rankingeventreward3", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent4(std::string v) { return ui::BuildSeam("Build_rankingevent4", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent5(std::string v) { return ui::BuildSeam("Build_rankingevent5", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent6(std::string v) { return ui::BuildSeam("Build_rankingevent6", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward4(std::string v) { return ui::BuildSeam("Build_rankingeventreward4", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward5(std::string v) { return ui::BuildSeam("Build_rankingeventreward5", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward6(std::string v) { return ui::BuildSeam("Build_rankingeventreward6", v); }
eng::Object* ProcessButtonEventsPart::Build_subRankingEvent(std::string v) { return ui::BuildSeam("Build_subRankingEvent", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent7(std::string v) { return ui::BuildSeam("Build_rankingevent7", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward7(std::string v) { return ui::BuildSeam("Build_rankingeventreward7", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent8(std::string v) { return ui::BuildSeam("Build_rankingevent8", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward8(std::string v) { return ui::BuildSeam("Build_rankingeventreward8", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent9(std::string v) { return ui::BuildSeam("Build_rankingevent9", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward9(std::string v) { return ui::BuildSeam("Build_rankingeventreward9", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingevent10(std::string v) { return ui::BuildSeam("Build_rankingevent10", v); }
eng::Object* ProcessButtonEventsPart::Build_rankingeventreward10(std::string v) { return ui::BuildSeam("Build_rankingeventreward10", v); }
eng::Object* ProcessButtonEventsPart::Build_getSubRankingEvent(std::string v) { return ui::BuildSeam("Build_getSubRankingEvent", v); }
void ProcessButtonEventsPart::OpenPeriodEvent() { eng::log_debug("seam ProcessButton::OpenPeriodEvent()"); }
void ProcessButtonEventsPart::OpenFAQmain() { eng::log_debug("seam ProcessButton::OpenFAQmain()"); }
void ProcessButtonEventsPart::OpenServerOpenEvent() { eng::log_debug("seam ProcessButton::OpenServerOpenEvent()"); }
void ProcessButtonEventsPart::SendHallofFameRespectRank() {
  eng::log_debug("seam ProcessButton::SendHallofFameRespectRank()");
}
