#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The world map part of the game stage's controller: picnic tents and content entries.
class GameManagerWorldmapPart {
 public:
  std::vector<std::string> ContentJoinGirlList;
  std::array<std::string, 10> tentTimeArr{};
  int32_t tentPageIndex = 0;
  std::string TentTime;
  std::array<std::string, 3> TentGuardTime{};
  std::string TentAttackFailTime;
  std::string stareTentIndex = "0";
  std::string tentIndexForExp;
};
