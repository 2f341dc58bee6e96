#pragma once

#include <cstdint>

// FIXME: seam. The mystery-dungeon battle is not built yet; this holds only the
// raid-hit counter that the damage formula raises.
class battlefieldMysteryDungeon {
 public:
  // The open mystery-dungeon battle, or null.
  static battlefieldMysteryDungeon* Instance;

  // Raid shields removed by the current attack; the battle sends it with its attack
  // request and sets it back to 0.
  int32_t Boss_attack_Count = 0;
};
