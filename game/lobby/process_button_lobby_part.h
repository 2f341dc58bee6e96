#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/screen_parts.h"

#include "game/ui/process_button_fwd.h"

// The lobby part of the UI controller: the lobby menu's entries and switches, the mini
// games' working data, and the operations the shared screens call.
class ProcessButtonLobbyPart {
 public:
  // The lobby menu's entries.
  eng::Handle<eng::Object> Menu_ItemLobby, Menu_Lobby, Menu_Postbox, Menu_Achievement, Menu_Monthpack,
      Menu_FirstCharge, Menu_DailyMission, Menu_DailyMissionList, Menu_Store, Menu_ChargeReward, Menu_Package,
      Menu_SpecialPackage, Menu_BackGround, LobbyBanner;
  bool menu_lobby_item = true;
  bool menu_lobby_girlinfo = true;
  bool talkballon1 = true, talkballon2 = true, talkballon4 = true;
  // The contest entry of the lobby menu, as the lobby-menu reply gives it.
  std::string ContestOn;
  bool contestReddot = false;
  std::string CoffeeHouseRewardTypeIndex = "0";
  std::string marketPlayed = "0";
  // Where the daily-mission gauge has climbed to.
  int32_t lastdailymissionpoint = 0;

  // Seams.
  void OpenMyPower(bool open);
  // The market and the coffee house (they share their screen).
  void OpenMarketMainPage(std::string mainData);
  void StartMarketGame(std::string data);
  void OnUseMarketItem(std::string data);
  void BlockMarketButton();
  void ReactionMarketReward(std::string data);
  void PlayMarketCookieEffect(std::string data);
  void OnCheckMarketReward(std::string data);
  void StartCoffeeHouse(std::string data);
  void OpenCoffeeHouseMainPage(std::string mainData);
  void OnUseCoffeeHouseItem(std::string data);
  void BlockCoffeeHouseButton();
  void ReactionCoffeeHouseReward(std::string data);
  void PlayCoffeeHouseCookieEffect(std::string data);
  void OnCheckCoffeeHouseReward(std::string data);
  eng::Routine delayplayFX(float delay, int32_t position, eng::ui::ObjectRef fx, std::string grid);
  void SetEventName();
  // The lobby girl's line; her present; her friendship timer (a repeating timer); the supply.
  void maingirlmentrefresh();
  void ClickMainGirlPresent();
  void UpdateLobbyGirlTime();
  void GoToSupply();
  // Shows the lobby's hint balloons that are due: found girls waiting, items to use, or the
  // search when no girl waits.
  void UpdateTalkballon();
  // Draws daily-mission box `box` ("Box1" to "Box5") as open, ready or taken; opens its rewards.
  void dailymissionboxOnOff(int32_t box, std::string name);
  void openDailymissionboxreward(int32_t box);
  // The daily mission window again, while the lobby's mission icon shows.
  void updatedailymission();
  // Seams: the day's mission rows of a group, and the daily-mission package offer.
  void dailymissionitemadd(int32_t group);
  void updatedailymissionpackage();

  // The achievement tab's rows, its close button and back key.
  void updateAchieve();
  // Seam: the supply rules.
  void OpenSupplyRule();

  // The builds of the lobby's screens (the screen switch calls them by state).
  eng::Object* Build_introduction(std::string actionvalue);
  eng::Object* Build_NormalGirlList(std::string actionvalue);
  eng::Object* Build_SpecialGirlList(std::string actionvalue);
  eng::Object* Build_dailyreward(std::string actionvalue);
  eng::Object* Build_achieve(std::string actionvalue);
  eng::Object* Build_market(std::string actionvalue);
  eng::Object* Build_Supply(std::string actionvalue);
  eng::Object* Build_MyInfo(std::string actionvalue);

  // Seam: the market's screen.
  void OpenMarket();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Frame and once-a-second sections (game/ui/frame_sections.cpp runs them in order).
  void UpdateTalkBalloons(eng::Micros now);
  void UpdateDailyMissionGauge(eng::Micros now);
  void TickMailbox(int64_t now);
  ScreenParts dailyMissionParts;
};
