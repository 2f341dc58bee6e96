/*
 * Drives a run of fights by alternating requests and replies: a start reply is resolved on the
 * spot and its result sent, and the result reply arms a short wait before the next start request.
 * Both series share one pending callback, so a new result reply replaces a wait still running.
 */
#include "game/battle/team/pvp_instant_series.h"

#include <utility>

namespace teambattle {

std::string PvpInstantSeries::StartValues(int32_t multiple) {
  // A multiple of 5 gives "3,5", and the player's count is not consulted.
  if (multiple > 1) return "3," + std::to_string(multiple);
  return host_.PvpCount() >= 1 ? "1" : "2";
}

void PvpInstantSeries::StartPVP5() {
  pvp5Count = 0;
  host_.Send("PT_StartPVP5", StartValues(1));
}

void PvpInstantSeries::StartPVP10(int32_t multiple) {
  pvp10Count = 0;
  host_.Send("PT_StartPVP10", StartValues(multiple));
}

void PvpInstantSeries::OnStartReply(bool pvp10, Team mine, Team enemy, int32_t multiple) {
  if (pvp10) {
    isPVP10 = true;
    ++pvp10Count;
  } else {
    isPVP5 = true;
    ++pvp5Count;
  }
  // The fight is already counted here, but no result is sent. If both sides are empty, mine is the
  // one reported.
  if (mine.FilledSlots() == 0 || enemy.FilledSlots() == 0) {
    host_.RosterEmpty(mine.FilledSlots() == 0);
    return;
  }
  kernel_.MyTeam = std::move(mine);
  kernel_.EnemyTeam = std::move(enemy);
  kernel_.myattackcount = kernel_.enemyattackcount = 0;
  // The first strike comes from the first filled slot, as in the animated fight.
  kernel_.MyTeam.SkipEmptySlots();
  kernel_.EnemyTeam.SkipEmptySlots();
  kernel_.SetDisplay(nullptr);
  const std::string result = kernel_.ResolveInstant() == Outcome::win ? "1" : "0";
  if (pvp10) {
    host_.Send("PT_FinishPVP10", result + "," + kernel_.EnemyTeam.userid + "," + std::to_string(multiple));
  } else {
    host_.Send("PT_FinishPVP5", result + "," + kernel_.EnemyTeam.userid);
  }
}

// Not a pure query: at the limit it also clears the series flag. The count rises with the start
// reply, so it reads 5 once the fifth fight has been resolved.
bool PvpInstantSeries::IsRemainPVP5Count() {
  if (pvp5Count < kPvp5Fights) return true;
  isPVP5 = false;
  return false;
}

bool PvpInstantSeries::IsRemainPVP10Count() {
  if (pvp10Count < kPvp10Fights) return true;
  isPVP10 = false;
  return false;
}

void PvpInstantSeries::OnResultReply(bool pvp10, int32_t multiple) {
  waitLeft_ = pvp10 ? 0.05f : 0.3f;
  pending_ = [this, pvp10, multiple] {
    const bool more = pvp10 ? IsRemainPVP10Count() : IsRemainPVP5Count();
    if (more) {
      host_.Send(pvp10 ? "PT_StartPVP10" : "PT_StartPVP5", StartValues(pvp10 ? multiple : 1));
      return;
    }
    readyPVPContinuity = false;
    host_.SeriesComplete(pvp10);
  };
}

void PvpInstantSeries::Advance(float dt) {
  if (!pending_) return;
  waitLeft_ -= dt;
  if (waitLeft_ > 0) return;
  // The callback is taken out and the slot cleared before the call, so that a wait armed during
  // the call is not wiped afterwards.
  std::function<void()> run = std::move(pending_);
  pending_ = nullptr;
  run();
}

}  // namespace teambattle
