#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/data/game_data_manager.h"

class ProcessButton;

// What the lobby's screens need of the features above them (game/README.md, "Feature
// layers"). The higher features fill it when the game layers are wired; the "live" hooks
// act on the stage's own controller.
struct LobbyLinks {
  // The tutorial: starting one, stepping it, and which one runs.
  std::function<void(ProcessButton&, GameDataManager::TutorialType_ type, bool istest)> StartTutorial;
  std::function<void(ProcessButton&, int32_t value, bool intutorial)> ProcessTutorial;
  std::function<int32_t(ProcessButton&)> tutorialsubindex;
  std::function<GameDataManager::TutorialType_(ProcessButton&)> curtutorialtype;
  // The events' data and the lobby's notices.
  std::function<std::string(ProcessButton&)> rankingeventindex;
  std::function<void(ProcessButton&, float delay, std::string reviewEvent)> DelayOpenAttendanceReward;
  std::function<void(std::string notices, std::string seen)> OpenLiveNoticeMessage;
  std::function<void()> LiveNoticeMessageRedDot;
  std::function<void(ProcessButton&, std::string notice, std::string number, bool lobby)> OpenNoticeMessageDetatil;
  // The world map's option boxes past the lobby's own five.
  std::function<void(ProcessButton&, int32_t iVal)> UpdateCheckBox;
};

LobbyLinks& LinksAboveLobby();
