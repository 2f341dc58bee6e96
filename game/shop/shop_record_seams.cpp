// The reply records of the store and package redraws that are not built yet: each only
// writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/net/game_manager.h"

RecordResult GameManagerShopPart::Record_UpdateStore(const DataRecord& record) {
  eng::log_debug("seam GameManager::Record_UpdateStore({})", replies::Describe(record));
  return {};
}

RecordResult GameManagerShopPart::Record_americanoPKGSCoupon(const DataRecord& record) {
  eng::log_debug("seam GameManager::Record_americanoPKGSCoupon({})", replies::Describe(record));
  return {};
}

RecordResult GameManagerShopPart::Record_UpdateMonthChargeNobless(const DataRecord& record) {
  eng::log_debug("seam GameManager::Record_UpdateMonthChargeNobless({})", replies::Describe(record));
  return {};
}

RecordResult GameManagerShopPart::Record_UpdateDailyPackageData(const DataRecord& record) {
  eng::log_debug("seam GameManager::Record_UpdateDailyPackageData({})", replies::Describe(record));
  return {};
}

RecordResult GameManagerShopPart::Record_UpdateZeroPackage(const DataRecord& record) {
  eng::log_debug("seam GameManager::Record_UpdateZeroPackage({})", replies::Describe(record));
  return {};
}
