#pragma once

#include <string>

// The PvP and ranking part of the game stage's controller.
class GameManagerPvpPart {
 public:
  std::string dirtyFightRemainTime;
  std::string dirtyFightTotalRemainTime;
};
