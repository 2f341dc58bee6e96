/*
 * Keeps delayed callbacks in a list driven by the caller's clock, and works out the speed button's
 * next value. Nothing runs by itself: `After` stores a due time, and `RunDue` has to be called
 * with times of that same clock.
 */
#include "game/battle/team/battle_routines.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/data/text_fields.h"

namespace teambattle {

uint64_t BattleRoutines::After(float now, float wait, std::function<void()> run) {
  const uint64_t id = next_++;
  routines_.push_back({now + wait, id, std::move(run)});
  return id;
}

void BattleRoutines::Stop(uint64_t id) {
  std::erase_if(routines_, [id](const Routine& r) { return r.id == id; });
}

void BattleRoutines::StopAll() {
  routines_.clear();
  // Tells a `RunDue` pass in progress that its list was emptied under it.
  ++generation_;
}

void BattleRoutines::RunDue(float now) {
  const uint64_t gen = generation_;
  for (size_t i = 0; i < routines_.size();) {
    if (routines_[i].due <= now) {
      // Moved out and erased before the call, because the callback may grow or clear the list that
      // held it.
      std::function<void()> run = std::move(routines_[i].run);
      routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(i));
      run();
      if (gen != generation_) return;
    } else {
      ++i;
    }
  }
}

std::optional<float> ToggledSpeed(float current, std::string_view speedCell) {
  if (current != 1.0f) return 1.0f;
  if (speedCell.empty()) return std::nullopt;
  const std::optional<float> speed = net::ReadFloat(speedCell);
  // Written as a negated comparison so that NaN is refused along with zero and negative speeds.
  if (!speed || !(*speed > 0.0f) || *speed > 100.0f) {
    eng::log_warning("battle speed cell is not a usable speed: '{}'", std::string(speedCell));
    return std::nullopt;
  }
  return *speed;
}

}  // namespace teambattle
