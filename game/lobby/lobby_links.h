#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/game_data_manager.h"
#include "game/ui/ui_state.h"

class GameManager;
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

  // What the lobby's build (lobby_screen.cpp) sets, reads and calls in each feature.
  // The events: the tutorial's steps and the running ranking event.
  std::function<void(ProcessButton&, GameDataManager::TutorialType_ type, float delaytime, bool istest)>
      DelayStartTutorial;
  std::function<void(ProcessButton&)> updategamestartchoicegirl;
  std::function<void(ProcessButton&, bool isLobby)> updatemission;
  std::function<void(ProcessButton&, UI_STATE state, float time)> delayUpdateTutorialEffect;
  std::function<void(ProcessButton&)> SetRankingEvent1;
  // The girls: the next newly won girl not shown yet (taken from the queue), and her popup.
  std::function<std::optional<int32_t>(GameManager&)> nextCallGirl;
  std::function<void(GameManager&, int32_t girlid, int32_t level, std::string title)> showcallgirl;
  // The guild's chat switches, restored from the settings.
  std::function<std::string&(ProcessButton&)> ServerChatFlag;
  std::function<std::string&(ProcessButton&)> GuildChatFlag;
  std::function<std::string&(ProcessButton&)> TotalChatFlag;
  // The world map: the adventure's first refresh, the date prices and the red dots.
  std::function<bool&(ProcessButton&)> isFirstUpdateadventure;
  std::function<void(ProcessButton&)> updategirldateprice;
  std::function<void(ProcessButton&)> GetPostboxRedPoint;
  std::function<void(ProcessButton&)> updateWorldMapRedPoint;
  // The duels' first entries since the lobby.
  std::function<bool&(ProcessButton&)> firstPVPLobby;
  std::function<bool&(ProcessButton&)> firstPVPTotalLobby;
  // The inventory: the new marks of girls and items, and the slot girls' refresh.
  std::function<std::map<std::string, bool>&(GameManager&)> CheckNewGirl;
  std::function<std::map<std::string, bool>&(GameManager&)> CheckNewItem;
  std::function<void(GameManager&)> UpdateMySlotGirlInfo;
  // The shop: the VIP store's list, the purchase-event offers, the daily charge, and the
  // next VIP level-up not shown yet (taken from the queue).
  std::function<std::string&(ProcessButton&)> VipStoreSalingList;
  std::function<void(ProcessButton&)> OpenPurchaseEvent;
  std::function<void(ProcessButton&)> GetDailyChargeContinuity;
  struct VipLevelUp {
    int32_t afterLevel = 0;
    int32_t girlLevel = 0;
  };
  std::function<std::optional<VipLevelUp>(GameManager&)> nextVipLevelUp;
};

LobbyLinks& LinksAboveLobby();
