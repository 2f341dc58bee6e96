#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "game/battle/boss/dimension_crack_battle.h"
#include "game/battle/boss/guild_dungeon_battle.h"

namespace eng {
class Object;
}

// FIXME: seam. The one punch battle (the guild dungeon and the dimension crack have files of
// their own, the legend dungeon is in battlefield_legend_dungeon.h) is not built yet; these hold only what the reply records call on them. A battle counts as
// open while its instance is set and its battle screen exists. The operations only write a
// debug line naming themselves.

class BattleFieldOnePunch {
 public:
  static inline BattleFieldOnePunch* Instance = nullptr;
  eng::Handle<eng::Object> PVPFieldObj;
  void UpdateGirlData();
};
