/*
 * Holds the one shared GirlsLinks, whose functions start out empty.
 */
#include "game/girls/girls_links.h"

GirlsLinks& LinksAboveGirls() {
  static GirlsLinks links;
  return links;
}
