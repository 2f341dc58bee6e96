#include "engine/ui/handlers.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/ui/process_button.h"

void ProcessButtonGirlRoadPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OnClickHuntingCompleteAtOnce>("OnClickHuntingCompleteAtOnce");
  t.add<&ProcessButton::click_callgirl_tolobby>("click_callgirl_tolobby");
  t.add<&ProcessButton::OnClickGetAllInventoryGirl>("OnClickGetAllInventoryGirl");
  t.add<&ProcessButton::OnClickFireGirl>("OnClickFireGirl");
}
