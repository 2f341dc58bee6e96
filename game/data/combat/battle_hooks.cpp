/*
 * Keeps one hooks table per process, built on first use.
 */
#include "game/data/combat/battle_hooks.h"

CombatBattleHooks& BattleHooks() {
  static CombatBattleHooks hooks;
  return hooks;
}
