#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace minigame {
// The ranking page's period: the Monday-to-Sunday week that holds `now` (local seconds).
std::string WeekLabel(int64_t now);
}  // namespace minigame

class ProcessButtonCoffeeHouseRankingPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonCoffeeHouseRankingPart> = true;

// The coffee house's weekly ranking page and its reward page, with the reward flag and
// group the server sends for them.
class ProcessButtonCoffeeHouseRankingPart {
 public:
  // The reward group the coffee reward page lists ("0": the usual group).
  std::string CoffeeHouseRewardTypeIndex = "0";
  bool CoffeeRewardFlag = false;
  eng::Handle<eng::Object> CoffeeHouseRanking;

  void getCoffeeHouseRankingReward();
  // The weekly ranking page: replaces the main page; the screen switch closes it too.
  void OpenCoffeeHouseRankingPage();
  void CloseCoffeeHouseRankingPage();
  // The ranking reward page: the rank bands of the reward group and their rewards.
  void OpenCoffeeHouseRankingReward();
  void CloseCoffeeHouseRankingReward();
  // Draws and binds one reward icon of the reward page by its kind.
  void DrawCoffeeRewardIcon(eng::Object* icon, int32_t kind, int64_t value);
  // A ranking row (ST "2") or the player's own line (ST "3"): nickname, VIP level, score,
  // rank index (0 the first) and an optional guild emblem, '#'-joined.
  void AddCoffeeHouseRankingRow(bool own, std::string data);
};
