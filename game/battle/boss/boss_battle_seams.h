#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "game/battle/boss/guild_dungeon_battle.h"

namespace eng {
class Object;
}

// FIXME: seams. The dimension crack and one punch battles (the guild dungeon is in
// guild_dungeon_battle.h, the legend dungeon in battlefield_legend_dungeon.h) are not built yet; these hold only what the reply records call on them. A battle counts as
// open while its instance is set and its battle screen exists. The operations only write a
// debug line naming themselves.

class BattleFieldDimentionCrack {
 public:
  static inline BattleFieldDimentionCrack* Instance = nullptr;
  eng::Handle<eng::Object> PVPFieldObj;
  // Refreshes the team after a change of the dimension crack user data.
  void UpdateGirlData();
  // Refreshes the team after a power-up of all.
  void UpdateGirlData_PowerUpAll();
};

class BattleFieldOnePunch {
 public:
  static inline BattleFieldOnePunch* Instance = nullptr;
  eng::Handle<eng::Object> PVPFieldObj;
  void UpdateGirlData();
};
