// The inventory's and equipment's operations that are not built yet: each only writes a
// debug line naming itself.
#include "engine/core/log.h"
#include "game/ui/process_button.h"

void ProcessButtonItemsPart::ItemUpgradeSelect() { eng::log_debug("seam ProcessButton::ItemUpgradeSelect()"); }
eng::Routine ProcessButtonItemsPart::delaySendingDissolveFlagChange() {
  eng::log_debug("seam ProcessButton::delaySendingDissolveFlagChange()");
  co_return;
}
void ProcessButtonItemsPart::SendItemEvolutionAll() { eng::log_debug("seam ProcessButton::SendItemEvolutionAll()"); }
void ProcessButtonItemsPart::SendItemUpgradeEvolutionAll() {
  eng::log_debug("seam ProcessButton::SendItemUpgradeEvolutionAll()");
}
void ProcessButtonItemsPart::GoToAccessoryDisassemble() {
  eng::log_debug("seam ProcessButton::GoToAccessoryDisassemble()");
}
void ProcessButtonItemsPart::GoToAccessory() { eng::log_debug("seam ProcessButton::GoToAccessory()"); }
