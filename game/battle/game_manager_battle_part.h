#pragma once

#include <cstdint>
#include <map>
#include <string>

// The battle part of the game stage's controller.
class GameManagerBattlePart {
 public:
  // The border looks of the team slots, by slot.
  std::map<int32_t, std::string> MySlotGirlBorderInfo, EnemySlotGirlBorderInfo;
};
