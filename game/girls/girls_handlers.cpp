#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/girls/process_button_girls_part.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGirlsPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::OnClickSearchCountReward>("OnClickSearchCountReward");
  t.add<&ProcessButton::sendsearchgirl>("sendsearchgirl");
  t.add<&ProcessButton::OnClickGetAllHunting>("OnClickGetAllHunting");
  t.add<&ProcessButton::facegramitemfilterclick>("facegramitemfilterclick");
  // A seam that reward icons bind by name.
  t.add<&ProcessButton::ClickGirlDetail>("ClickGirlDetail");
}
