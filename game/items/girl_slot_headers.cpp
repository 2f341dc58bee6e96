// The reply to a girl-slot request. The request disabled the button that sent it until the
// screen is rebuilt; a refusal rebuilds nothing, so the button is enabled again here.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/items/process_button_girl_registration_part.h"
#include "game/ui/process_button_access.h"

void GameManagerItemsHeaderPart::Header_PT_registgirlslot(const ReplyHeader& header) {
  auto* goods = LivePart<ProcessButtonGirlRegistrationPart>();
  if (header.success || goods == nullptr) return;
  if (eng::Object* clicked = goods->clickedTransform.get()) {
    if (auto* button = clicked->get<eng::ui::Button>()) button->set_enabled(true);
  }
  goods->clickedTransform = {};
}
