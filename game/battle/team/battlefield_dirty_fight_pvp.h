#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dirtyfight {
class DirtyFightLeague;
}
namespace eng {
class Component;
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

  // The steps of both leagues' duels and runs (the `Total` twin for the cross-server
  // league), as the tile taps and the all-clear records run them.
  bool InitBattleMyInfo(bool init);
  bool InitBattleMyInfoTotal(bool init);
  bool InitBattleEnemyInfo(int32_t enemyIndex);
  bool InitBattleEnemyInfoTotal(int32_t enemyIndex);
  // The result routine of a duel, `fTime` seconds on.
  void BattleEnd(float fTime, std::string battleResult, std::string enemynickname, std::string enemyId,
                 int64_t enemyGirlIndex, std::string enemyGirlID, std::string friendShip);
  void BattleEndTotal(float fTime, std::string battleResult, std::string enemynickname, std::string enemyId,
                      int64_t enemyGirlIndex, std::string enemyGirlID, std::string friendShip);
  // One fight of an all-clear run; true when the run has ended.
  bool BattleAllClear(int32_t index, std::string girlID, bool bFinish);
  bool BattleAllClearTotal(int32_t index, std::string girlID, bool bFinish);
  void BattleEndAllClear(std::string battleResult, int32_t winCount, std::string enemyGirlID);
  void BattleEndAllClearTotal(std::string battleResult, int32_t winCount, std::string enemyGirlID);

  // The girls offered for challenges, emptied and then appended one owned-girl record at a time.
  void InitAllMyGirlList();
  void InitAllMyGirlListTotal();
  void AddAllMyGirl(std::vector<std::string> girlData);
  void AddAllMyGirlTotal(std::vector<std::string> girlData);

  // The behaviour whose routines carry the result waits; without one a result comes at once.
  void RoutinesOn(eng::Component* owner);
};
