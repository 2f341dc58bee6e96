/*
 * Holds the one `BattleLinks` table the program shares, built with empty hooks on first use.
 */
#include "game/battle/battle_links.h"

BattleLinks& LinksAboveBattle() {
  static BattleLinks links;
  return links;
}
