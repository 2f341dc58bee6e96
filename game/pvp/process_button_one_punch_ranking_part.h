#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonOnePunchRankingPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonOnePunchRankingPart> = true;

// The one-punch contest's ranking, reward and girl-select screens.
class ProcessButtonOnePunchRankingPart {
 public:
  int32_t onePunchGirlCurrentIndex = -1;
  // The girl chosen for the one-punch contest; 0 = none.
  int32_t onePunchGirlIndex = 0;
  eng::Object* Build_OnePunchRanking(std::string actionvalue);
  eng::Object* Build_OnePunchRankingReward(std::string actionvalue);
  eng::Object* Build_OnePunchSelectGirl(std::string actionvalue);
};
