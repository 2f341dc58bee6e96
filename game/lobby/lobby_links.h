#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
  std::function<std::string(ProcessButton&)> NoticeMessageSee;
  std::function<std::string(ProcessButton&)> showrewardlastevent;
  std::function<bool(ProcessButton&)> specialGirlSummonDotOn;
  // The shop: the menu's package icons, the rotation package's cover and the sold-out rule.
  std::function<std::vector<std::string>&(ProcessButton&)> LobbypackageList;
  std::function<bool&(ProcessButton&)> rotationCover;
  std::function<bool(std::string_view bought, std::string_view most)> SoldOut;
  // The world map's option boxes past the lobby's own five, and the server's clock.
  std::function<int64_t()> ServerNow;
  std::function<void(ProcessButton&, int32_t iVal)> UpdateCheckBox;
};

LobbyLinks& LinksAboveLobby();
