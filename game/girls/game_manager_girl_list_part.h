#pragma once

#include <cstdint>
#include <map>
#include <string>
#include "game/net/game_manager_part_trait.h"

class GameManagerGirlListPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerGirlListPart> = true;

// The owned-girl list's view state of the game stage's controller, which the inventory's
// girl tab shares with the album and the girls' screens: the album's tab and filter and the
// first-sight marks (the grade filter is `GameManagerGirlFilterPart`). Kept apart from the
// inventory part (and the list itself, `GameManagerOwnedGirlsPart`) so that those screens do
// not rebuild with the inventory's records.
class GameManagerGirlListPart {
 public:
  int32_t facegramtab = 1;
  int32_t facegramitemfilter = 1;
  // The girl list keeps its facegram tab across a screen switch while set.
  bool NomalGirlLoad = false;
  int32_t NomalGirlPosition = 0;
  std::string tempFacegramItem;
  int32_t getmemoryfirsttime = 0;
  std::map<std::string, std::string> CheckNewGirlFirsttime;
  std::map<int32_t, bool> CheckotherTypeGirl;
};
