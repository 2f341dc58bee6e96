#include "engine/ui/handlers.h"
#include "game/ui/process_button.h"

// The confirmation road's handlers, by the names templates and the dialog builder bind.
void ProcessButtonConfirmPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButton::askpopupcheck>("askpopupcheck");
  t.add<&ProcessButton::askpopup>("askpopup");
  t.add<&ProcessButton::askpopupnew>("askpopupnew");
  t.add<&ProcessButton::searchaskYesNo>("searchaskYesNo");
}
