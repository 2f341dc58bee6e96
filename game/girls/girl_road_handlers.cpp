/*
 * Binds the click names of the girl search to their methods. A button finds its method by this
 * text alone, so a renamed method may keep its old text, but the text must match the caller's.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/girls/process_button_girl_road_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGirlRoadPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonGirlRoadPart::OnClickHuntingCompleteAtOnce>("OnClickHuntingCompleteAtOnce");
  t.add<&ProcessButtonGirlRoadPart::click_callgirl_tolobby>("click_callgirl_tolobby");
  t.add<&ProcessButtonGirlRoadPart::OnClickGetAllInventoryGirl>("OnClickGetAllInventoryGirl");
  t.add<&ProcessButtonGirlRoadPart::OnClickFireGirl>("OnClickFireGirl");
}
