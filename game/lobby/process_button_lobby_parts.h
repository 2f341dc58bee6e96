#pragma once

#include "game/lobby/process_button_achievement_part.h"
#include "game/lobby/process_button_album_part.h"
#include "game/lobby/process_button_background_part.h"
#include "game/lobby/process_button_coffee_house_ranking_part.h"
#include "game/lobby/process_button_daily_mission_boxes_part.h"
#include "game/lobby/process_button_daily_mission_package_part.h"
#include "game/lobby/process_button_daily_mission_part.h"
#include "game/lobby/process_button_daily_reward_part.h"
#include "game/lobby/process_button_lobby_banner_part.h"
#include "game/lobby/process_button_lobby_menu_offers_part.h"
#include "game/lobby/process_button_lobby_menu_part.h"
#include "game/lobby/process_button_lobby_part.h"
#include "game/lobby/process_button_main_girl_part.h"
#include "game/lobby/process_button_market_played_part.h"
#include "game/lobby/process_button_minigame_part.h"
#include "game/lobby/process_button_package_switches_part.h"
#include "game/lobby/process_button_setup_part.h"
#include "game/lobby/process_button_study_room_part.h"
#include "game/lobby/process_button_supply_part.h"
#include "game/lobby/process_button_talk_balloon_part.h"

// The lobby's parts of the UI controller in one base, from which the complete class
// (game/stage/) derives: a new part of the lobby edits this folder only.
class ProcessButtonLobbyParts
    : public ProcessButtonLobbyPart,
      public ProcessButtonTalkBalloonPart,
      public ProcessButtonMainGirlPart,
      public ProcessButtonDailyMissionPart,
      public ProcessButtonDailyMissionBoxesPart,
      public ProcessButtonDailyMissionPackagePart,
      public ProcessButtonSupplyPart,
      public ProcessButtonLobbyMenuPart,
      public ProcessButtonLobbyMenuOffersPart,
      public ProcessButtonPackageSwitchesPart,
      public ProcessButtonLobbyBannerPart,
      public ProcessButtonMiniGamePart,
      public ProcessButtonCoffeeHouseRankingPart,
      public ProcessButtonMarketPlayedPart,
      public ProcessButtonDailyRewardPart,
      public ProcessButtonAchievementPart,
      public ProcessButtonAlbumPart,
      public ProcessButtonStudyRoomPart,
      public ProcessButtonSetupPart,
      public ProcessButtonBackgroundPart {};

// The same parts, for their accessors' instantiation in game/stage/ (X on each).
#define GC_LOBBY_PROCESS_BUTTON_PARTS(X) \
  X(ProcessButtonLobbyPart) \
  X(ProcessButtonTalkBalloonPart) \
  X(ProcessButtonMainGirlPart) \
  X(ProcessButtonDailyMissionPart) \
  X(ProcessButtonDailyMissionBoxesPart) \
  X(ProcessButtonDailyMissionPackagePart) \
  X(ProcessButtonSupplyPart) \
  X(ProcessButtonLobbyMenuPart) \
  X(ProcessButtonLobbyMenuOffersPart) \
  X(ProcessButtonPackageSwitchesPart) \
  X(ProcessButtonLobbyBannerPart) \
  X(ProcessButtonMiniGamePart) \
  X(ProcessButtonCoffeeHouseRankingPart) \
  X(ProcessButtonMarketPlayedPart) \
  X(ProcessButtonDailyRewardPart) \
  X(ProcessButtonAchievementPart) \
  X(ProcessButtonAlbumPart) \
  X(ProcessButtonStudyRoomPart) \
  X(ProcessButtonSetupPart) \
  X(ProcessButtonBackgroundPart)
