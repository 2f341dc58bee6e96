#pragma once

#include <cstdint>
#include <deque>
#include <string>

// The shops and packages part of the game stage's controller.
class GameManagerShopPart {
 public:
  struct VIPLevelUp {
    int32_t beforeLevel = 0;
    int32_t afterLevel = 0;
    int32_t girlLevel = 0;
  };
  // VIP level-ups not shown yet; the lobby shows one per entry.
  std::deque<VIPLevelUp> vipLevelUpQueue;
  std::string DungeonPackageTime_Lobby;
};
