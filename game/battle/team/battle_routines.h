#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// What the animated team battles share besides the hit arithmetic: their timed routines
// on the battle's own clock and the speed button's rule.
namespace teambattle {

// Routines due at a time of the battle's clock, run in start order. A routine may start
// others (they run once due, never in the pass that started them unless already due) or
// stop them all, which ends the pass.
class BattleRoutines {
 public:
  // Starts `run` at `now` + `wait`; the id stops it.
  uint64_t After(float now, float wait, std::function<void()> run);
  void Stop(uint64_t id);
  void StopAll();
  void RunDue(float now);
  size_t size() const { return routines_.size(); }

 private:
  struct Routine {
    float due;
    uint64_t id;
    std::function<void()> run;
  };
  std::vector<Routine> routines_;
  uint64_t next_ = 1;
  uint64_t generation_ = 0;  // bumped when every routine is stopped
};

// The speed button: any speed but 1 goes back to 1; 1 goes to the speed row's value.
// nullopt when the row is empty or not a usable speed (logged), and nothing changes.
std::optional<float> ToggledSpeed(float current, std::string_view speedCell);

}  // namespace teambattle
