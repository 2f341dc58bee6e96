#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/data/columns/battle_columns.h"

namespace eng {
class Object;
}

// FIXME: seams. The guild dungeon, dimension crack, one punch and legend dungeon battles are
// not built yet; these hold only what the reply records call on them. A battle counts as
// open while its instance is set and its battle screen exists. The operations only write a
// debug line naming themselves.

// The guild dungeon battle.
class battlefield {
 public:
  static inline battlefield* instance = nullptr;
  eng::Handle<eng::Object> PVPFieldObj;
  // Refreshes every girl of the team and the attack count label.
  void UpdateGirlData();
};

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
