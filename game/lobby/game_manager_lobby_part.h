#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The lobby part of the game stage's controller.
class GameManagerLobbyPart {
 public:
  bool isFirstTutorialDailyReward = false;
  bool isFirstTutorialGetMoney = true;
  // The next background popup plays its opening tween.
  bool backgroundTween = true;

  // Builds the background popup again, previewing background `iSelect`.
  void ChangeBackground(int32_t iSelect);
  // Rebuilds the album's active tab, when the album is open.
  void UpdateFacegram();
  // A skill's effect text at an enchant level: the value, then the skill's text.
  static std::string GetSkillDesc(int32_t iSkillID, int32_t iEnchant);
  // Opens the background popup at the chosen background.
  void OpenBackGround();
  // Builds the daily reward board of the menu tab; nothing before the UI controller started.
  void UpdateDailyReward(int32_t type, std::string_view data);
  // Once a second from the start of the game: the supply times and their labels.
  void UpdateTime();
};
