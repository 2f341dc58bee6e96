#pragma once

// FIXME: seam. The PvP battle is not built yet; this holds only the batch-fight flag that
// the confirmation road reads and writes.
class battlefieldPVP {
 public:
  // The PvP battle controller, or null while none exists.
  static battlefieldPVP* instance;

  // A batch fight (5 or 10 at once) is being prepared.
  bool readyPVPContinuity = false;
};
