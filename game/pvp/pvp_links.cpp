/*
 * Keeps the one shared PvpLinks instance, built on the first call.
 */
#include "game/pvp/pvp_links.h"

PvpLinks& LinksAbovePvp() {
  static PvpLinks links;
  return links;
}
