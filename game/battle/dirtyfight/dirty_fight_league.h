#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/battle/dirtyfight/dirty_fight_duel.h"
#include "game/battle/dirtyfight/dirty_fight_records.h"
#include "game/battle/dirtyfight/dirty_fight_results.h"

// One league's duels from its records: a tile tap checks the records, sets up both
// fighters, fights and hands the outcome to the results; the all-clear run fights every
// enemy girl in turn. The stage supplies the fighters, the screen and the tables.
namespace dirtyfight {

class LeagueHost : public ResultHost {
 public:
  // "GM_FAIL" with `textKey`, kind "main".
  virtual void ShowFailure(std::string_view textKey) = 0;
  virtual void LogWarning(std::string_view what) = 0;
  virtual std::string GirlName(int32_t girlId) = 0;
  // The server's double-points period and the values of the hyper stabbing row.
  virtual bool ServerDoublePeriod() = 0;
  virtual int32_t HyperValue1() = 0;
  virtual int32_t HyperValue2() = 0;
  virtual bool OwnsGirl(int64_t girlIndex) = 0;
  // The fighters; nullopt with a reason when a set-up fails.
  virtual std::optional<Team> MyFighter(const MyGirlInfo& girl, std::string& error) = 0;
  virtual std::optional<Team> EnemyFighter(const EnemyGirlEntry& entry, std::string& error) = 0;
  virtual int64_t EnemyPower(const EnemyGirlEntry& entry) = 0;
  // `run` after `seconds` of game time, as a routine of the duel battle.
  virtual void After(float seconds, std::function<void()> run) = 0;
};

class DirtyFightLeague {
 public:
  DirtyFightLeague(League league, LeagueHost& host, teambattle::TeamBattleModel& model, RandomSource& battleRandom,
                   RandomSource& drawRandom)
      : host_(host), duel_(model, battleRandom, league), draws_(drawRandom), results_(league, host) {}

  LeagueRecords records;

  // A tap on tile `uiIndex` ("0" to "2"). False when refused: the failure is shown, the
  // tiles take taps again and nothing is sent.
  bool RunDirtyFight(std::string_view uiIndex, std::string_view enemyGirlIndex);
  // The all-clear run over the enemy list (reordered first from VIP grade 6).
  void RunAllClear(int32_t vipGrade);

  // My fighter from my girl info and its inventory record; false when refused (the
  // failure shown, the tiles free again). `init` is not read.
  bool InitBattleMyInfo(bool init);
  // The enemy fighter from the entry at `enemyIndex`; false when refused.
  bool InitBattleEnemyInfo(int32_t enemyIndex);
  // The duel of the fighters set up; its result routine follows 0.3 s on.
  void Battle(std::string enemyId, std::string enemyNickName, int64_t enemyGirlIndex, std::string enemyGirlId,
              std::string freindShip);
  // After `fTime`: a loss's message and report, or a win's popup whose "back" reports.
  void BattleEnd(float fTime, std::string battleResult, std::string enemynickname, std::string enemyId,
                 int64_t enemyGirlIndex, std::string enemyGirlID, std::string friendShip);
  // One fight of the all-clear run against entry `index`; true when the run has ended
  // (lost, or `bFinish` and won).
  bool BattleAllClear(int32_t index, std::string girlID, bool bFinish);
  void BattleEndAllClear(std::string battleResult, int32_t winCount, std::string enemyGirlID);
  // The result popup's "back".
  void PopupBack() { results_.PopupBack(); }

  const Duel& LastDuel() const { return duel_; }
  const DuelResults& Results() const { return results_; }

 private:
  std::optional<MyGirlInfo> CheckedMyGirl();
  std::optional<EnemyGirlEntry> CheckedEnemy(size_t index);
  std::string GirlName(std::string_view girlId);
  WinPoints Points();
  std::string EnemyInfoField(size_t i) const;
  void Refuse(std::string_view textKey, std::string_view why);

  LeagueHost& host_;
  Duel duel_;
  RandomSource& draws_;  // first attackers and the all-clear order
  DuelResults results_;
  // My girl info field 7 of the last set-up: the girls beaten so far.
  int32_t beatenSoFar_ = 0;
  // The entry of the last enemy set up.
  EnemyGirlEntry enemy_;
};

}  // namespace dirtyfight
