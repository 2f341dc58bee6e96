#include "engine/ui/handlers.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/ui/process_button.h"

void ProcessButtonGirlRoadPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OnClickHuntingCompleteAtOnce>("OnClickHuntingCompleteAtOnce");
}
