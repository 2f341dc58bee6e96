#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/net/request_kinds.h"

namespace eng {
class Object;
}

// The world map part of the UI controller: adventure, picnic tents and dungeon working data.
class ProcessButtonWorldmapPart {
 public:
  // The adventure screen's mode ("1" to "3") and last state; kept across controllers.
  static inline std::string adventureModType = "1";
  static inline std::string adventureRecentState;

  std::array<int32_t, 3> TentTrapInfo{};
  std::array<bool, 3> TentinUser{};
  bool picnicFirstInput = true;
  int32_t saveIndex = -1, adventurepage = -1, willClearIndex = -1;
  bool isFirstUpdateadventure = true;
  std::vector<eng::Handle<eng::Object>> AdventureItemObjList;
  std::map<int32_t, std::string> legenddungeonUserInfo;
  std::map<int32_t, bool> legenddungeonEndturn, legenddungeonItemUseable;
  std::string useDimentionCrackCount = "1";
  int32_t rewardRemainCount = -1;

  // Seams.
  void SendTotalPacketType(Totalpacket_type type, std::string value, std::string value2, std::string value3);
};
