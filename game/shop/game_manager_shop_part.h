#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "game/replies/data_record.h"

// The shops and packages part of the game stage's controller.
class GameManagerShopPart {
 public:
  struct VIPLevelUp {
    int32_t beforeLevel = 0;
    int32_t afterLevel = 0;
    int32_t girlLevel = 0;
  };
  // VIP level-ups not shown yet; the lobby shows one per entry.
  std::deque<VIPLevelUp> vipLevelUpQueue;
  std::string DungeonPackageTime_Lobby;

  // Seams: the reply records of the store and package redraws, routed here by
  // `GameManager::ReceiveDataST`; each body only writes a debug line naming itself.
  RecordResult Record_UpdateStore(const DataRecord& record);  // 46
  RecordResult Record_americanoPKGSCoupon(const DataRecord& record);  // 156
  RecordResult Record_UpdateMonthChargeNobless(const DataRecord& record);  // 262
  RecordResult Record_UpdateDailyPackageData(const DataRecord& record);  // 270
  RecordResult Record_UpdateZeroPackage(const DataRecord& record);  // 273
};
