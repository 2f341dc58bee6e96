#include "engine/ui/handlers.h"
#include "game/ui/process_button.h"

void ProcessButtonWorldmapPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::SendDailyScheduleInfo>("SendDailyScheduleInfo");
  t.add<&ProcessButton::CloseWorldMap>("CloseWorldMap");
}
