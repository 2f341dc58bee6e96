#include "engine/ui/handlers.h"
#include "game/ui/process_button.h"

void ProcessButtonPvpPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::HallofFameRule>("HallofFameRule");
  t.add<&ProcessButton::OnClickContestQuestion>("OnClickContestQuestion");
}
