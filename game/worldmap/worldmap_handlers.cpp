#include "engine/ui/handlers.h"
#include "game/ui/process_button.h"

void ProcessButtonWorldmapPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::SendDailyScheduleInfo>("SendDailyScheduleInfo");
  t.add<&ProcessButton::OpenAdventureRule>("OpenAdventureRule");
  t.add<&ProcessButton::ClickFacegramTab>("ClickFacegramTab");
  t.add<&ProcessButton::updatekillingtimecontent>("updatekillingtimecontent");
  t.add<&ProcessButton::CloseWorldMap>("CloseWorldMap");
}
