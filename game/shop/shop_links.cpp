/*
 * Fills the buyitem slot of the girls' link table, so that a call through the slot ends in the
 * shop's own buyitem.
 */
#include "game/shop/shop_links.h"

#include <string>
#include <utility>

#include "game/girls/girls_links.h"
#include "game/net/game_manager_fwd.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_fwd.h"

void WireShopLinks() {
  LinksAboveGirls().buyitem = [](ProcessButton& ui, int32_t buytype, std::string itemid) {
    PartOf<ProcessButtonShopPart>(ui).buyitem(buytype, std::move(itemid));
  };
}
