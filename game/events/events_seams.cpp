// The events' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/data/player/slot_array.h"
#include "game/ui/process_button.h"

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
