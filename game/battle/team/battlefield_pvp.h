#pragma once

#include "engine/core/handle.h"

namespace eng {
class Object;
}

// FIXME: seam. The PvP battle is not built yet; this holds only what the controller's
// frame and the confirmation road read and call on it.
class battlefieldPVP {
 public:
  // The PvP battle controller, or null before the first PvP battle.
  static battlefieldPVP* instance;

  // The battle field on screen; empty while no battle is shown.
  eng::Handle<eng::Object> PVPFieldObj;
  // Batch fights (five or ten in a row) and their preparation.
  bool isPVP5 = false;
  bool isPVP10 = false;
  bool readyPVPContinuity = false;

  // Advances a running automatic battle by the frame time. Seam: writes a debug log line
  // only.
  void update(float dt);
};
