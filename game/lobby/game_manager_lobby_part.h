#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerLobbyPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerLobbyPart> = true;

// The lobby part of the game stage's controller.
class GameManagerLobbyPart {
 public:
  bool isFirstTutorialDailyReward = false;
  bool isFirstTutorialGetMoney = true;
  // The next background popup plays its opening tween.
  bool backgroundTween = true;
  // The background popup's owned backgrounds by position, their count and the chosen one.
  std::map<int32_t, std::string> ShowMap;
  int32_t iShowSelect = 0;
  int32_t iSelectCheck = 0;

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

  // The reply records of the daily reward board, the study room, the background and the
  // market and coffee-house mini games, routed here by `GameManager::ReceiveDataST`
  // (lobby_record_kinds.cpp).
  RecordResult Record_updatedailyreward(const DataRecord& record);  // 18
  RecordResult Record_getStudyRoomInfo(const DataRecord& record);  // 138
  RecordResult Record_GetMarketMainInfo(const DataRecord& record);  // 177
  RecordResult Record_startMarketGame(const DataRecord& record);  // 178
  RecordResult Record_useMarketItem(const DataRecord& record);  // 179
  RecordResult Record_reactionMarketCookie(const DataRecord& record);  // 180
  RecordResult Record_CheckMarketReward(const DataRecord& record);  // 181
  RecordResult Record_UpdateBackGround(const DataRecord& record);  // 189
  RecordResult Record_UpdateSpeedStudy(const DataRecord& record);  // 209
  RecordResult Record_startCoffeeHouse(const DataRecord& record);  // 229
  RecordResult Record_GetCoffeeHouseMainInfo(const DataRecord& record);  // 230
  RecordResult Record_useCoffeeHouseItem(const DataRecord& record);  // 231
  RecordResult Record_reactionCoffeeHouseCookie(const DataRecord& record);  // 232
  RecordResult Record_CheckCoffeeHouseReward(const DataRecord& record);  // 233
  RecordResult Record_CoffeeHouserankingdata(const DataRecord& record);  // 234
  RecordResult Record_SetCoffeeHouserewardflag(const DataRecord& record);  // 235
  RecordResult Record_SetCoffeeHousePlayScore(const DataRecord& record);  // 237
};
