#pragma once

#include <cstdint>

#include "engine/core/handle.h"

namespace eng {
class Object;
}

// FIXME: seam. The mystery-dungeon battle is not built yet; this holds only the
// raid-hit counter that the damage formula raises.
class battlefieldMysteryDungeon {
 public:
  // The open mystery-dungeon battle, or null.
  static battlefieldMysteryDungeon* Instance;

  // Raid shields removed by the current attack; the battle sends it with its attack
  // request and sets it back to 0.
  int32_t Boss_attack_Count = 0;
  // The battle's dungeon screen and its store; the screen switch closes them.
  eng::Handle<eng::Object> DungeonObj;
  eng::Handle<eng::Object> DungeonStoreObj;
};
