// The reply headers of goods use and of the server's girl box.
#include "game/items/game_manager_inventory_dots_part.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/items/process_button_server_girl_box_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_waiting_part.h"

// The header isn't read, so success or failure makes no difference here: the waiting popup is
// dismissed and the property dot checked again for every reply.
void GameManagerItemsHeaderPart::Header_usegoods(const ReplyHeader& /*header*/) {
  if (auto* waiting = LivePart<ProcessButtonWaitingPart>()) waiting->DestroyWaitingPopupObj();
  PartOf<GameManagerInventoryDotsPart>(*this).checkpropertydot();
  if (auto* helpers = LivePart<ProcessButtonHelpersPart>()) {
    AsBehaviour(ControllerOf(*helpers)).start_routine(helpers->delayupdatetoturlaieffect());
  }
}

void GameManagerItemsHeaderPart::Header_getSelectSomeGirlBoxData(const ReplyHeader& header) {
  // A refused request opens no popup. On success, fields 3 and 4 go to the popup as they came.
  if (!header.success) return;
  if (auto* use = LivePart<ProcessButtonServerGirlBoxPart>())
    use->ShowPopupSelectBox_SomeGirl(header.field(3), header.field(4));
}
