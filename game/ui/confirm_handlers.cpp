#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

// The confirmation road's handlers, by the names templates and the dialog builder bind.
void ProcessButtonConfirmPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonConfirmPart::askpopupcheck>("askpopupcheck");
  t.add<&ProcessButtonConfirmPart::askpopup>("askpopup");
  t.add<&ProcessButtonConfirmPart::askpopupnew>("askpopupnew");
  t.add<&ProcessButtonConfirmPart::searchaskYesNo>("searchaskYesNo");
}
