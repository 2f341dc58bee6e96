#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/team/battle_routines.h"
#include "game/battle/team/team_battle_kernel.h"

// The animated PvP fight as a state machine stepped by frames: the intro, the half-turns
// with their timed hit chain, the speed toggle, the skip, the turn limit and the result
// request. It owns no screen; `FightHost` is its way out to the stage.
namespace teambattle {

enum class battlefieldstate : int32_t { none, enter, init, start, myturn, enemyturn, win, lose, end, max };

class FightHost {
 public:
  virtual ~FightHost() = default;
  // The battle screen exists; without it no state is entered.
  virtual bool ScreenAlive() = 0;
  // value1 of the turn-limit row.
  virtual int32_t TurnLimit() = 0;
  // value1 of the battle-speed row, as the table holds it.
  virtual std::string BattleSpeedCell() = 0;
  virtual std::optional<float> StoredSpeed() = 0;
  virtual void StoreSpeed(float speed) = 0;
  // The result request: "1" win or "0" loss and the opponent's user id.
  virtual void SendFinish(bool crossServer, std::string_view result, std::string_view enemyId) = 0;
  virtual void OnStateEntered(battlefieldstate /*state*/) {}
  virtual void ShowSkipButton(bool /*shown*/) {}
  virtual void ShowSpeedLabel(float /*speed*/) {}
  virtual void ShowTurnsLeft(int32_t /*left*/) {}
  // A side's next girl has come up for her half-turn.
  virtual void ShowCurrentGirl(bool /*mine*/) {}
  // The hit's start, a second into the half-turn: the attacker's line and look.
  virtual void OnHitStart(bool /*mine*/, int32_t /*cricount*/) {}
  // The hit has landed: `shown` is the number to show, `out` the formula's out values.
  virtual void OnHitShown(bool /*mine*/, int32_t /*cricount*/, int64_t /*shown*/, const DamageOut& /*out*/) {}
};

class PvpFightClock {
 public:
  PvpFightClock(TeamBattleKernel& kernel, FightHost& host) : kernel_(kernel), host_(host) {}

  float time = 0;
  float stateentertime = 0;
  battlefieldstate battlestate = battlefieldstate::none;
  bool isSkip = false;
  bool isBattleStateEnd = true;
  bool passmyturn = false;
  bool passEnemyturn = false;
  bool isTotalPVP = false;
  // The engine's time scale while this fight runs.
  float timeScale = 1;

  // After the rosters are built: resets the flags and enters `enter`.
  void Begin(bool crossServer);
  // One frame of `realDt` seconds; the fight sees it scaled by `timeScale`.
  void Frame(float realDt);
  // The frame step with the scaled time, as the controller's frame calls it.
  void update(float deltatime);
  void changestate(battlefieldstate state, std::string_view param = {});
  // The steps of the states, one a frame: the waits of the intro and the result, the
  // start of a half-turn, and the reset at the end. Each does nothing when its wait or
  // its condition is not met.
  void update_enter();
  void update_Init();
  void update_Start();
  void update_myturn();
  void update_enemyturn();
  void update_Win();
  void update_Lose();
  void update_end();
  // The fight at the turn limit: won on an HP share at least the enemy's.
  void CheckLimitTurnEnd();

  void SetFightSpeed();
  // Taken only between the start and the result; later presses are refused.
  void SetSkip();

  size_t PendingRoutines() const { return routines_.size(); }
  // A display of the fight after `wait` seconds of fight time; the skip stops it with the
  // fight's own routines.
  void Later(float wait, std::function<void()> run) { After(wait, std::move(run)); }

 private:
  void After(float wait, std::function<void()> run) { routines_.After(time, wait, std::move(run)); }
  void StartHalfTurn(bool mine);
  void SettingGirlAttack(bool mine);
  void EndHalfTurn(bool mine);
  void SetFightSkip();
  void StepGauge(Team& team);

  TeamBattleKernel& kernel_;
  FightHost& host_;
  BattleRoutines routines_;
};

}  // namespace teambattle
