// The girl cards' operations that are not built yet: each only writes a debug line naming
// itself.
#include "engine/core/log.h"
#include "game/ui/process_button.h"

void ProcessButtonGirlsPart::click_relation_date(eng::ui::ObjectRef /*obj*/, int32_t index) {
  eng::log_debug("seam ProcessButton::click_relation_date({})", index);
}

void ProcessButtonGirlsPart::onclickautodate() { eng::log_debug("seam ProcessButton::onclickautodate()"); }

void ProcessButtonGirlsPart::OnSendSummonMythGirl(std::string group, std::string data) {
  eng::log_debug("seam ProcessButton::OnSendSummonMythGirl(\"{}\", \"{}\")", group, data);
}
