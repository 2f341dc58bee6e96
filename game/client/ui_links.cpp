/*
 * Holds the one shared ClientUiLinks, created on first call.
 */
#include "game/client/ui_links.h"

ClientUiLinks& UiLinks() {
  static ClientUiLinks links;
  return links;
}
