#pragma once

#include <array>
#include <cstdint>
#include <string>

// The events, missions and tutorials part of the game stage's controller.
class GameManagerEventsPart {
 public:
  float FAQDefualtChatting_Scroll_Gap = 0;
  int32_t FAQChatDescCount = 0;
  // The start-choice girls.
  std::array<bool, 4> choicegirllistIDs{};
  std::array<int32_t, 4> choicegirlids{};
  std::string reviewEventRewardValue = "100";
};
