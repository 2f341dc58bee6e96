#pragma once

#include <cstdint>

// What the damage formula tells the battle it runs in, which sits above the data layer
// (game/battle/); `WireGameLayers` hands them over at set-up. Unset, they do nothing.
struct CombatBattleHooks {
  // A breaker hit broke the player's items or accessories in the adventure: the open
  // adventure battle redraws the player's team.
  void (*adventureTeamBroken)() = nullptr;
  // Hits that raid shields stopped count on the open mystery dungeon's boss.
  void (*raidShieldHits)(int32_t hits) = nullptr;
};

CombatBattleHooks& BattleHooks();
