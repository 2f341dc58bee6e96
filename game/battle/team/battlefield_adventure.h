#pragma once

class GameObject;

// FIXME: seam. The adventure battle is not built yet; this holds only what the damage
// formula calls on it.
class battlefieldadventure {
 public:
  // The open adventure battle, or null.
  static battlefieldadventure* instance;

  // Rebuilds the player's team after a monster broke its items or accessories.
  // Seam: writes a debug log line only.
  void resetMyGirlData(GameObject* obj);
};
