#include "game/shop/shop_wiring.h"

#include <cstdint>
#include <string>
#include <utility>

#include "game/girls/girls_links.h"
#include "game/net/game_manager_fwd.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/worldmap/worldmap_links.h"

void WireShopLinks() {
  LinksAboveGirls().buyitem = [](ProcessButton& ui, int32_t buytype, std::string itemid) {
    PartOf<ProcessButtonShopPart>(ui).buyitem(buytype, std::move(itemid));
  };
  WorldmapLinks& map = LinksAboveWorldmap();
  map.selectedMysteryDungeonPackagePage = [](ProcessButton& ui) {
    return PartOf<ProcessButtonShopPart>(ui).selectedMysteryDungeonPackagePage;
  };
  map.SetMysteryDungeonPackage = [](ProcessButton& ui, int32_t page, bool open) {
    PartOf<ProcessButtonShopPart>(ui).SetMysteryDungeonPackage(page, open);
  };
}
