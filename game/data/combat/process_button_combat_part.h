#pragma once

#include <cstdint>
#include <string_view>

// The part of the UI controller `ProcessButton` that the girl formulas give it: the calls
// that the battles and the girl and item screens make by the controller's name.
class ProcessButtonCombatPart {
 public:
  // A girl's base defence from her friendship and grade: each friendship band of her grade
  // pays its whole defence per point above its start (`PlayerinfoCombat::getGirlDefense`).
  static int64_t getGirlDefense(int32_t friendShip, std::string_view grade);
};
