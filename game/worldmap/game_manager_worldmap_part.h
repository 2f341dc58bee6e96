#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/replies/data_record.h"

// The world map part of the game stage's controller: picnic tents and content entries.
class GameManagerWorldmapPart {
 public:
  std::vector<std::string> ContentJoinGirlList;
  std::array<std::string, 10> tentTimeArr{};
  int32_t tentPageIndex = 0;
  std::string TentTime;
  std::array<std::string, 3> TentGuardTime{};
  std::string TentAttackFailTime;
  std::string stareTentIndex = "0";
  std::string tentIndexForExp;

  // The reply records of the adventure screen, the daily schedule, the small timed contents,
  // the legend dungeon's lobby data and the world map switch, routed here by
  // `GameManager::ReceiveDataST` (worldmap_record_kinds.cpp).
  RecordResult Record_updatekillingtimecontent(const DataRecord& record);  // 25
  RecordResult Record_updateadventure(const DataRecord& record);  // 26
  RecordResult Record_updatedarkgirl(const DataRecord& record);  // 42
  RecordResult Record_UpdateLegendDungeonRedPoint(const DataRecord& record);  // 59
  RecordResult Record_UpdateAllLegendDungeonUserData(const DataRecord& record);  // 60
  RecordResult Record_goToWorldmap(const DataRecord& record);  // 150
  // Seams: the floor window's stage-opening and stage-moving animations (ST and act info).
  void mysteryDungeonStageOpenEffect(std::string st, std::string data);
  void mysteryDungeonStageMoveEffect(std::string st, std::string data);
  RecordResult Record_UpdateDailySchedule(const DataRecord& record);  // 212
  RecordResult Record_MysteryFailPopup(const DataRecord& record);  // 241
  // Seams: the mystery dungeon and picnic screens; each body only writes a debug line naming
  // itself.
  RecordResult Record_getPicnicTentPageInfo(const DataRecord& record);  // 128
  RecordResult Record_getPicnicTentInfo(const DataRecord& record);  // 129
  RecordResult Record_gotoPicnicTentPage(const DataRecord& record);  // 133
  RecordResult Record_UpdatePicnicExpInfo(const DataRecord& record);  // 134
  RecordResult Record_UpgradePicnicSkillInfo(const DataRecord& record);  // 135
  RecordResult Record_picnicExpPopup(const DataRecord& record);  // 136
  RecordResult Record_picnicRemainAttackTimePopup(const DataRecord& record);  // 137
  RecordResult Record_GetMysteryDungeonMainInfo(const DataRecord& record);  // 158
  RecordResult Record_GetMysteryDungeonMonsterSearchInfo(const DataRecord& record);  // 159
  RecordResult Record_GetMysteryDungeonMonsterList(const DataRecord& record);  // 160
  RecordResult Record_GetMysteryDungeonMonsterSigularityList(const DataRecord& record);  // 162
  RecordResult Record_MysteryDungeonEventStoreData(const DataRecord& record);  // 164
  RecordResult Record_MysteryDungeonBuyItem(const DataRecord& record);  // 165
  RecordResult Record_MysteryDungeonRankData(const DataRecord& record);  // 166
  RecordResult Record_MainEventCoin(const DataRecord& record);  // 188
  RecordResult Record_MysteryDungeonUpdateChat(const DataRecord& record);  // 244
  RecordResult Record_GetMysteryDungeonLobbyInfo(const DataRecord& record);  // 271
};
