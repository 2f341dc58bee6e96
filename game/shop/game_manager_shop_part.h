#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

namespace eng {
class Object;
}

class GameManagerShopPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerShopPart> = true;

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

  // Product `count` (from 0) of a page of side-by-side products ("Product/OnOff/Product{n}"):
  // the rewards of billing row `purchaseIndex` with their detail buttons, its price and
  // contents line, "Done" once bought out. The page binds the buy button itself.
  void UpdateChoicePackage(int32_t count, int32_t purchaseIndex, eng::Object* specialPackageObj);

  // The reply records of VIP, the daily packages, store and charge and the package offers,
  // routed here by `GameManager::ReceiveDataST` (shop_record_kinds.cpp).
  RecordResult Record_updatevipmileage(const DataRecord& record);  // 20
  RecordResult Record_updateviptotalcrystal(const DataRecord& record);  // 23
  RecordResult Record_updatedailypackage(const DataRecord& record);  // 36
  RecordResult Record_updatedailystore(const DataRecord& record);  // 40
  RecordResult Record_updatedailycharge(const DataRecord& record);  // 41
  RecordResult Record_UpdateRealPantiPackage(const DataRecord& record);  // 63
  RecordResult Record_UpdateDailyChargeContinuity(const DataRecord& record);  // 130
  RecordResult Record_vipRewardPopup(const DataRecord& record);  // 170
  RecordResult Record_UpdatePurePantiPackage(const DataRecord& record);  // 176
  RecordResult Record_UpdateTPantiPackage(const DataRecord& record);  // 200
  RecordResult Record_UpdateSilverPantiPackage(const DataRecord& record);  // 222
  RecordResult Record_UpdateMiniPantiPackage(const DataRecord& record);  // 226
  RecordResult Record_UpdateCopperPantiPackage(const DataRecord& record);  // 258
  // The store record (ST the sub-command 0 to 36), the coupon popup, the top month charge's
  // count, the daily package the server chose and the zero package's parts.
  RecordResult Record_UpdateStore(const DataRecord& record);  // 46
  RecordResult Record_americanoPKGSCoupon(const DataRecord& record);  // 156
  RecordResult Record_UpdateMonthChargeNobless(const DataRecord& record);  // 262
  RecordResult Record_UpdateDailyPackageData(const DataRecord& record);  // 270
  RecordResult Record_UpdateZeroPackage(const DataRecord& record);  // 273
};
