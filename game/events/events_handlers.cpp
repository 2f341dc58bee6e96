#include "engine/ui/handlers.h"
#include "game/ui/process_button.h"

void ProcessButtonEventsPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::ClickMission>("ClickMission");
  t.add<&ProcessButton::SendHallofFameRespectRank>("SendHallofFameRespectRank");
}
