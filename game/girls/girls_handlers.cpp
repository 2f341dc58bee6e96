/*
 * Ties the names that widgets carry for their clicks to the member functions that answer them, and
 * gives the other girls code its way to the shared state. The functions bound here belong to
 * several parts of the same controller. Both GirlsStateOf overloads return a reference into
 * ProcessButtonGirlsPart, so a write through one caller is seen by the rest.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/girls/girls_state.h"
#include "game/girls/process_button_found_girls_part.h"
#include "game/girls/process_button_girl_search_part.h"
#include "game/girls/process_button_girls_part.h"
#include "game/girls/process_button_search_count_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGirlsPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonSearchCountPart::OnClickSearchCountReward>("OnClickSearchCountReward");
  t.add<&ProcessButtonGirlSearchPart::sendsearchgirl>("sendsearchgirl");
  t.add<&ProcessButtonFoundGirlsPart::OnClickGetAllHunting>("OnClickGetAllHunting");
  // Reward icons across the game bind it by name.
  t.add<&ProcessButtonGirlsPart::ClickGirlDetail>("ClickGirlDetail");
}

GirlsState& GirlsStateOf(ProcessButton& ui) { return PartOf<ProcessButtonGirlsPart>(ui); }
const GirlsState& GirlsStateOf(const ProcessButton& ui) { return PartOf<ProcessButtonGirlsPart>(ui); }
