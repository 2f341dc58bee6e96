/*
 * Holds the one LobbyLinks object, built on first use and shared by reference.
 */
#include "game/lobby/lobby_links.h"

LobbyLinks& LinksAboveLobby() {
  static LobbyLinks links;
  return links;
}
