/*
 * Runs the animated fight on scaled fight time: a frame adds its delta, lets the current state's
 * step decide on a transition, then runs the routines that are due. A half-turn is a chain of
 * delayed routines from StartHalfTurn through SettingGirlAttack to EndHalfTurn, and
 * isBattleStateEnd stays false while that chain is pending, so no second one starts. The pass
 * flags let a state launch one half-turn, and entering the other side's state rearms them. A skip
 * waits for the running half-turn to end, then lets the kernel resolve the rest at once.
 */
#include "game/battle/team/pvp_fight_clock.h"

#include <limits>

#include "engine/core/log.h"
#include "game/data/text_fields.h"

namespace teambattle {

namespace {

using S = battlefieldstate;

}  // namespace

void PvpFightClock::Begin(bool crossServer) {
  routines_.StopAll();
  passmyturn = passEnemyturn = isSkip = false;
  isBattleStateEnd = true;
  time = 0;
  // time must be back at 0 before this call, because changestate copies it into stateentertime and
  // the intro waits count from there.
  changestate(S::enter);
  isTotalPVP = crossServer;
  host_.ShowTurnsLeft(host_.TurnLimit());
}

void PvpFightClock::Frame(float realDt) { update(realDt * timeScale); }

void PvpFightClock::update(float deltatime) {
  time += deltatime;
  // Clearing isBattleStateEnd makes the skip run once, since isSkip itself stays set until
  // update_end.
  if (isSkip && isBattleStateEnd) {
    isBattleStateEnd = false;
    SetFightSkip();
  }
  switch (battlestate) {
    case S::enter: update_enter(); break;
    case S::init: update_Init(); break;
    case S::start: update_Start(); break;
    case S::myturn: update_myturn(); break;
    case S::enemyturn: update_enemyturn(); break;
    case S::win: update_Win(); break;
    case S::lose: update_Lose(); break;
    case S::end: update_end(); break;
    case S::none:
    case S::max:
      break;
  }
  // A routine may start others or stop them all; the due ones run in start order.
  routines_.RunDue(time);
  // Relies on the enumerator order: myturn, enemyturn, win and lose are adjacent, so the trailing
  // HP gauge still drains while the result waits out its three seconds.
  if (battlestate >= S::myturn && battlestate <= S::lose) {
    StepGauge(kernel_.EnemyTeam);
    StepGauge(kernel_.MyTeam);
  }
}

void PvpFightClock::update_enter() {
  if (time > stateentertime + 5.2f) changestate(S::init);
}

void PvpFightClock::update_Init() {
  if (time > stateentertime + 0.6f) changestate(S::start);
}

void PvpFightClock::update_Start() {
  if (time > stateentertime + 1.5f) changestate(S::myturn);
}

void PvpFightClock::update_myturn() {
  if (battlestate == S::myturn && !passmyturn && isBattleStateEnd) StartHalfTurn(true);
}

void PvpFightClock::update_enemyturn() {
  if (battlestate == S::enemyturn && !passEnemyturn && isBattleStateEnd) StartHalfTurn(false);
}

void PvpFightClock::update_Win() {
  if (time > stateentertime + 3.0f) {
    changestate(S::end, "1");
    timeScale = 1;
  }
}

void PvpFightClock::update_Lose() {
  if (time > stateentertime + 3.0f) {
    changestate(S::end, "0");
    timeScale = 1;
  }
}

void PvpFightClock::update_end() {
  timeScale = 1;
  passmyturn = passEnemyturn = isSkip = false;
  time = 0;
  isBattleStateEnd = true;
  changestate(S::none);
}

void PvpFightClock::CheckLimitTurnEnd() {
  changestate(TurnLimitOutcome(kernel_.MyTeam, kernel_.EnemyTeam) == Outcome::win ? S::win : S::lose);
}

// Without a live screen the state and its entry time stay as they were. param matters for end
// alone, where it is the result value of the request.
void PvpFightClock::changestate(battlefieldstate state, std::string_view param) {
  if (!host_.ScreenAlive()) return;
  battlestate = state;
  stateentertime = time;
  switch (state) {
    case S::enter:
      kernel_.MyTeam.SkipEmptySlots();
      kernel_.EnemyTeam.SkipEmptySlots();
      break;
    case S::init:
      // This routine outlives init: init lasts about 0.6 s and start 1.5 s, so at 2.0 s it falls
      // near the end of start. The stored speed therefore takes hold just before the first
      // half-turn, not during the whole intro.
      After(2.0f, [this] {
        if (!isTotalPVP) host_.ShowSkipButton(true);
        timeScale = host_.StoredSpeed().value_or(1.0f);
        host_.ShowSpeedLabel(timeScale);
      });
      break;
    case S::start:
      if (!isTotalPVP) host_.ShowSkipButton(true);
      break;
    case S::myturn: passEnemyturn = false; break;
    case S::enemyturn: passmyturn = false; break;
    case S::win:
    case S::lose:
      // The result is decided: a skip pressed now would fight it again.
      host_.ShowSkipButton(false);
      break;
    case S::end:
      host_.SendFinish(isTotalPVP, param, kernel_.EnemyTeam.userid);
      break;
    default: break;
  }
  host_.OnStateEntered(state);
}

void PvpFightClock::StartHalfTurn(bool mine) {
  Team& team = mine ? kernel_.MyTeam : kernel_.EnemyTeam;
  (mine ? passmyturn : passEnemyturn) = true;
  isBattleStateEnd = false;
  team.isAlreadyAttack = false;
  // The first strike keeps the slot SkipEmptySlots chose on entering enter and has no half-second
  // pause. Later half-turns advance to the next filled slot first.
  if (team.bfirstattack) {
    team.bfirstattack = false;
    SettingGirlAttack(mine);
    return;
  }
  After(0.5f, [this, mine, &team] {
    team.SetNextFilledTurn();
    host_.ShowCurrentGirl(mine);
    SettingGirlAttack(mine);
  });
}

// The critical step is taken once and captured, so the timing, the displays and Hit agree on it.
// Counted from this call in fight time, a step of 0 starts the hit at 1.0 s, lands it at 2.3 s and
// ends at 3.8 s; a step of 1 gives 1.0, 3.3 and 5.8 s.
void PvpFightClock::SettingGirlAttack(bool mine) {
  const int32_t cri = kernel_.CriticalStep(mine);
  const float turnTime = cri == 0 ? 1.5f : 2.5f;
  const float hitWait = cri < 1 ? 1.3f : 2.3f;
  After(1.0f, [this, mine, cri, turnTime, hitWait] {
    host_.OnHitStart(mine, cri);
    After(hitWait, [this, mine, cri, turnTime] {
      DamageOut out;
      const int64_t shown = kernel_.Hit(mine, cri, out);
      host_.OnHitShown(mine, cri, shown, out);
      (mine ? kernel_.MyTeam : kernel_.EnemyTeam).isAlreadyAttack = true;
      After(turnTime, [this, mine] { EndHalfTurn(mine); });
    });
  });
}

void PvpFightClock::EndHalfTurn(bool mine) {
  Team& my = kernel_.MyTeam;
  Team& enemy = kernel_.EnemyTeam;
  Team& attacker = mine ? my : enemy;
  attacker.isAlreadyAttack = false;
  if (attacker.currentTurnCount < std::numeric_limits<int32_t>::max()) ++attacker.currentTurnCount;
  const int32_t limit = host_.TurnLimit();
  host_.ShowTurnsLeft(limit - my.currentTurnCount);
  // The defender is tested first, so a hit that fells both sides wins for the attacker.
  if (mine && enemy.CurHP < 1) {
    changestate(S::win);
  } else if (my.CurHP < 1) {
    changestate(S::lose);
  } else if (!mine && enemy.CurHP < 1) {
    changestate(S::win);
  } else if (my.currentTurnCount < limit) {
    changestate(mine ? S::enemyturn : S::myturn);
  } else {
    CheckLimitTurnEnd();
  }
  isBattleStateEnd = true;
}

void PvpFightClock::SetFightSpeed() {
  if (battlestate == S::end) return;
  const std::optional<float> speed = ToggledSpeed(timeScale, timeScale != 1.0f ? "" : host_.BattleSpeedCell());
  if (!speed) return;
  timeScale = *speed;
  host_.StoreSpeed(timeScale);
  host_.ShowSpeedLabel(timeScale);
}

void PvpFightClock::SetSkip() {
  if (isSkip) return;
  if (battlestate != S::start && battlestate != S::myturn && battlestate != S::enemyturn) return;
  isSkip = true;
  host_.ShowSkipButton(false);
}

void PvpFightClock::SetFightSkip() {
  if (battlestate == S::win || battlestate == S::lose || battlestate == S::end) return;
  routines_.StopAll();
  Team& my = kernel_.MyTeam;
  Team& enemy = kernel_.EnemyTeam;
  bool meFirst = true;
  // The kernel must go on with the side whose hit is still due: in enemyturn with no hit landed
  // yet meFirst is false, and once it has landed it is true.
  if (battlestate == S::enemyturn) {
    meFirst = enemy.isAlreadyAttack;
    enemy.isAlreadyAttack = false;
  } else if (battlestate == S::myturn && my.isAlreadyAttack) {
    my.isAlreadyAttack = false;
    meFirst = false;
  }
  changestate(S::none);
  const std::optional<Outcome> o = kernel_.ResolveHalfTurns(meFirst);
  // Without a fallen roster only strictly more HP wins.
  const bool won = o ? *o == Outcome::win : my.CurHP > enemy.CurHP;
  changestate(won ? S::win : S::lose);
}

// CurHP2 trails CurHP: it holds for 30 frames, then closes a twentieth of the gap per frame, at
// least 1. From 1000 towards 600 it goes to 980, then 961. A further hit during the drain does not
// restart the wait, and if CurHP is above CurHP2 the final clamp lifts the gauge in one step.
void PvpFightClock::StepGauge(Team& team) {
  if (team.CurHP == team.CurHP2) {
    team.hpTickcount = 0;
    return;
  }
  if (team.hpTickcount < std::numeric_limits<int32_t>::max()) ++team.hpTickcount;
  if (team.hpTickcount <= 30) return;
  const int64_t diff = SatSub(team.CurHP2, team.CurHP);
  int64_t step = diff / 20;
  if (step == 0) step = 1;
  const int64_t next = SatSub(team.CurHP2, step);
  team.CurHP2 = next < team.CurHP ? team.CurHP : next;
}

}  // namespace teambattle
