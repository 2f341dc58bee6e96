#pragma once

#include <string>

// FIXME: seam. The duel battle is not built yet; this holds only what the duel screens'
// attack routines hand over to.
class battlefieldDirtyFightPvP {
 public:
  // The duel battle of the stage, or null.
  static battlefieldDirtyFightPvP* instance;

  // Starts the one-against-one duel against the enemy at UI index `enemyIndex` ("0" to
  // "2") with the enemy girl `girlIndex`, on the duel or the total-duel screen. Seams:
  // write a debug log line only.
  void RunDirtyFight(std::string enemyIndex, std::string girlIndex);
  void RunDirtyFightTotal(std::string enemyIndex, std::string girlIndex);
};
