/*
 * Holds the one WorldmapLinks object that its callers share.
 */
#include "game/worldmap/worldmap_links.h"

// Built at the first call; the reference stays valid afterwards.
WorldmapLinks& LinksAboveWorldmap() {
  static WorldmapLinks links;
  return links;
}
