/*
 * Registers the girl detail screen's methods under the text names that click events carry, such as
 * "ClickGirlPicture".
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/girls/process_button_girl_detail_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonGirlDetailPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  using P = ProcessButtonGirlDetailPart;
  // The names must stay equal to the strings given to `AddOnClickEvent`; the compiler checks the
  // method but not the text.
  t.add<&P::LoaddataGirlDetail>("LoaddataGirlDetail");
  t.add<&P::ClickGirlPicture>("ClickGirlPicture");
  t.add<&P::ClickGirlReaction>("ClickGirlReaction");
  t.add<&P::changegirldetailstatetab>("changegirldetailstatetab");
  t.add<&P::CloseGirlDetailPopUpSpecialGirlEvent>("CloseGirlDetailPopUpSpecialGirlEvent");
  t.add<&P::CloseGirlDetailPopUpGacha>("CloseGirlDetailPopUpGacha");
  t.add<&P::ShowGirlDetailLocked>("ShowGirlDetailLocked");
}
