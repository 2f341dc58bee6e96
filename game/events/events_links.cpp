/*
 * Holds the single EventsLinks table, built on the first call.
 */
#include "game/events/events_links.h"

EventsLinks& LinksAboveEvents() {
  static EventsLinks links;
  return links;
}
