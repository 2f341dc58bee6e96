/*
 * Logs the call and returns default sums without reading the player.
 */
#include "engine/core/log.h"
#include "game/net/topbar/supply_stat_sums.h"

SupplyStatSums GatherSupplyStatSums(playerinfo& /*player*/) {
  eng::log_debug("seam GatherSupplyStatSums()");
  return {};
}
