/*
 * Enters ShowInvenGirlFilter in the handler table under its own name, so the screens' handler can
 * be found by that text.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/items/process_button_item_screens_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonItemScreensPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonItemScreensPart::ShowInvenGirlFilter>("ShowInvenGirlFilter");
}
