/*
 * Runs the eight features' wiring functions in a fixed order, events first and shop last; without
 * a guard, every call repeats them all.
 */
#include "game/stage/feature_links.h"

#include "game/battle/battle_wiring.h"
#include "game/events/events_wiring.h"
#include "game/girls/girls_wiring.h"
#include "game/guild/guild_wiring.h"
#include "game/items/items_wiring.h"
#include "game/pvp/pvp_wiring.h"
#include "game/shop/shop_wiring.h"
#include "game/worldmap/worldmap_wiring.h"

void WireFeatureLinks() {
  WireEventsLinks();
  WireGirlsLinks();
  WireBattleLinks();
  WireGuildLinks();
  WireWorldmapLinks();
  WirePvpLinks();
  WireItemsLinks();
  WireShopLinks();
}
