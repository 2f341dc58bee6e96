#pragma once

#include "engine/core/handle.h"

// FIXME: seam. The adventure battle is not built yet; this holds only what the damage
// formula and the controller's frame call on it.
class battlefieldadventure {
 public:
  // The open adventure battle, or null.
  static battlefieldadventure* instance;

  // Rebuilds the player's team after a monster broke its items or accessories; `obj`
  // is the adventure stage screen. Seam: writes a debug log line only.
  void resetMyGirlData(eng::Handle<eng::Object> obj);
  // Advances a running battle by the frame time. Seam: writes a debug log line only.
  void update(float dt);
};
