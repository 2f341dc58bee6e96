#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/girls/process_button_girls_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGirlsPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonGirlsPart::OnClickSearchCountReward>("OnClickSearchCountReward");
  t.add<&ProcessButtonGirlsPart::sendsearchgirl>("sendsearchgirl");
  t.add<&ProcessButtonGirlsPart::OnClickGetAllHunting>("OnClickGetAllHunting");
  // Reward icons across the game bind it by name.
  t.add<&ProcessButtonGirlsPart::ClickGirlDetail>("ClickGirlDetail");
}
