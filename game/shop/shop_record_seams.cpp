// The reply records of the store and package redraws that are not built yet: each only
// writes a debug line naming itself.
#include "game/seams.h"
#include "game/shop/game_manager_shop_part.h"

RecordResult GameManagerShopPart::Record_UpdateStore(const DataRecord& record) {
  seams::Seam("GameManager::Record_UpdateStore", replies::Describe(record));
  return {};
}

RecordResult GameManagerShopPart::Record_americanoPKGSCoupon(const DataRecord& record) {
  seams::Seam("GameManager::Record_americanoPKGSCoupon", replies::Describe(record));
  return {};
}

RecordResult GameManagerShopPart::Record_UpdateMonthChargeNobless(const DataRecord& record) {
  seams::Seam("GameManager::Record_UpdateMonthChargeNobless", replies::Describe(record));
  return {};
}

RecordResult GameManagerShopPart::Record_UpdateDailyPackageData(const DataRecord& record) {
  seams::Seam("GameManager::Record_UpdateDailyPackageData", replies::Describe(record));
  return {};
}

RecordResult GameManagerShopPart::Record_UpdateZeroPackage(const DataRecord& record) {
  seams::Seam("GameManager::Record_UpdateZeroPackage", replies::Describe(record));
  return {};
}
