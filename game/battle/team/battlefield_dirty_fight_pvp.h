#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace dirtyfight {
class DirtyFightLeague;
}

// The duel battle of both dirty-fight leagues on the game stage: the records of each
// league, its fighters and its results. The reply records fill it, the duel screens'
// attack routines and the all-clear records run it.
class battlefieldDirtyFightPvP {
  struct Impl;
  std::unique_ptr<Impl> impl_;

 public:
  battlefieldDirtyFightPvP();
  ~battlefieldDirtyFightPvP();
  battlefieldDirtyFightPvP(const battlefieldDirtyFightPvP&) = delete;
  battlefieldDirtyFightPvP& operator=(const battlefieldDirtyFightPvP&) = delete;

  // The duel battle of the stage, or null.
  static battlefieldDirtyFightPvP* instance;
  // The stage's duel battle, made on the game controller's object at its first use; null
  // (with a warning) while no game controller runs.
  static battlefieldDirtyFightPvP* Live();

  // The server league or (`total`) the cross-server league.
  dirtyfight::DirtyFightLeague& League(bool total);

  // The duel against the enemy at UI index `enemyIndex` ("0" to "2") whose unique index
  // is `girlIndex`, on the duel or the total-duel screen.
  void RunDirtyFight(std::string enemyIndex, std::string girlIndex);
  void RunDirtyFightTotal(std::string enemyIndex, std::string girlIndex);
  // The all-clear run over the league's enemy list, ordered first from VIP grade 6.
  void RunDirtyFightAllClear();
  void RunDirtyFightTotalAllClear();
};
