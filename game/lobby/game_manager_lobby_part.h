#pragma once

#include <cstdint>

// The lobby part of the game stage's controller.
class GameManagerLobbyPart {
 public:
  bool isFirstTutorialDailyReward = false;
  bool isFirstTutorialGetMoney = true;
  // The next background popup plays its opening tween.
  bool backgroundTween = true;

  // Seam: applies a lobby background and redraws the background list.
  void ChangeBackground(int32_t iSelect);
  // Seam: fills the collection album tab.
  void UpdateFacegram();
  // Seam: opens the lobby background choice.
  void OpenBackGround();
};
