#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/handle.h"

namespace eng {
class Object;
}
namespace teambattle {
struct TeamList;
class TeamBattleKernel;
class PvpFightClock;
class PvpInstantSeries;
}  // namespace teambattle

// The PvP battle: the animated fight on its battle screen, the result panels and the
// instant series. It owns its kernel, its fight clock and its series; the frame of the
// controller steps it and the reply handlers start and finish it.
class battlefieldPVP {
  struct Impl;
  // Declared first: the flag references below bind into it.
  std::unique_ptr<Impl> impl_;

 public:
  battlefieldPVP();
  ~battlefieldPVP();
  battlefieldPVP(const battlefieldPVP&) = delete;
  battlefieldPVP& operator=(const battlefieldPVP&) = delete;

  // The PvP battle controller, or null before the first PvP battle.
  static battlefieldPVP* instance;
  // The instance, made on the game stage first when there is none yet (null without a stage).
  static battlefieldPVP* Ensure();

  // The battle field on screen; empty while no battle is shown.
  eng::Handle<eng::Object> PVPFieldObj;
  // Batch fights (five or ten in a row) and their preparation; the series holds them.
  bool& isPVP5;
  bool& isPVP10;
  bool& readyPVPContinuity;

  // One frame: the series' wait, then (no series running) the animated fight with the
  // scaled frame time. The fight's speed becomes the engine's time scale.
  void update(float dt);

  // The animated fight from the two lists of a start reply. False when it does not start:
  // an empty roster (a message box, and the PvP screen is asked for again) or a missing
  // template.
  bool Init(const teambattle::TeamList& mine, const teambattle::TeamList& enemy, bool isTotal);
  // One fight of a series, resolved at once and reported.
  void InitPVP5(const teambattle::TeamList& mine, const teambattle::TeamList& enemy, bool isTotalPVP);
  void InitPVP10(const teambattle::TeamList& mine, const teambattle::TeamList& enemy, bool isTotalPVP,
                 int32_t multiple);

  // The result panels of the ordinary and the cross-server league.
  void finishbattlefield(int32_t Result, int64_t lastpoint, int64_t afterpoint, int64_t rank,
                         std::string rewardbonustype);
  void FinishPVPTotal(int32_t Result, int64_t lastpoint, int64_t afterpoint, int64_t lastRank, int64_t afterRank);
  // After a series' result reply: the next fight or the end of the series.
  void ShowPVP5Result();
  void ShowPVP10Result(int32_t multiple);

  // The speed toggle and the skip of the battle screen's buttons.
  void SetFightSpeed();
  void SetSkip();

  // The series is complete: its Close button comes up on the PvP tab, its Back button
  // answers a moment later.
  void ShowSeriesClose(bool pvp10);

  // The state steps of the fight, one a frame (`update` runs the current one).
  void update_enter();
  void update_Init();
  void update_Start();
  void update_myturn();
  void update_enemyturn();
  void update_Win();
  void update_Lose();
  void update_end();

  // What a hit shows beyond its number, on the side of `isMyTeam` ("PC" or "Enemy"). The
  // delayed forms wait `time` seconds of fight time, so the skip stops them; every one
  // does nothing without the battle screen.
  void ShowDamagePassCountMinusEffect(bool isMyTeam);
  void DelayCloseDamagePassCountMinusEffect(float time, bool isMyTeam);
  void CloseDamagePassCountMinusEffect(bool isMyTeam);
  void ShowDamagePassCountPrivateMinusEffect(bool isMyTeam);
  void DelayCloseDamagePassCountPrivateMinusEffect(float time, bool isMyTeam);
  void CloseDamagePassCountPrivateMinusEffect(bool isMyTeam);
  void DelayOpenDamagePassCountMinusEffect(float time, bool isMyTeam);
  void OpenDamagePassCountMinusEffect(bool isMyTeam);
  void ShowDeadlyPoisonEffect(bool isMyTeam);
  void ShowPoisonEffect(bool isMyTeam);
  void ShowBombEffect(bool isMyTeam);
  void ShowBleedEffect(bool isMyTeam);
  void delaycriticaleffect(float time, eng::Handle<eng::Object> obj, bool flag);
  void delaycriticaldamage(float time, eng::Handle<eng::Object> obj, int64_t damage);
  // 0.7 s on: the current girl's costume layers by her `NudeStep`, and her line unless
  // the step stayed.
  void ClothEffect_pc(bool samenudestep);
  void ClothEffect_enemy(bool samenudestep);
  void delayedPlaySound(int32_t soundType, float time);
  // The talk balloon: `desc` fades after `time`, in the critical look when `cricount` > 0.
  void MyTalk(std::string desc, float time, int32_t cricount);
  void EnemyTalk(std::string desc, float time, int32_t cricount);

  // The fight as tests and the benchmark watch it.
  teambattle::TeamBattleKernel& kernel();
  teambattle::PvpFightClock& clock();
  teambattle::PvpInstantSeries& series();

 private:
  void RunLater(float dt);
  void Talk(bool isMyTeam, const std::string& desc, float time, int32_t cricount);
  void ClothEffect(bool isMyTeam, bool samenudestep);
};
