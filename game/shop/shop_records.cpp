// The shop's refresh records: after a purchase these hand their ST or Data to the shop
// screens: VIP mileage and crystals, the daily packages, store and charge, and the package
// offers.
#include <string>
#include <vector>

#include "game/net/reply_text.h"
#include "game/replies/record_screens.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_fwd.h"

namespace {

// The shared part of the five package offer kinds.
RecordResult RealPantiRecord(const DataRecord& record, int32_t billingRow, PurchaseEvent purchaseEvent) {
  // An empty ST redraws an open offer in place.
  return replies::Call(record, &ProcessButtonShopPart::UpdateRealpantiUpdate, record.ST.empty(), billingRow,
                       purchaseEvent);
}

}  // namespace

RecordResult GameManagerShopPart::Record_updatevipmileage(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonShopPart::updatevipmileage);
}

RecordResult GameManagerShopPart::Record_updateviptotalcrystal(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonShopPart::UpdateVipTotalCrystal);
}

RecordResult GameManagerShopPart::Record_updatedailypackage(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonShopPart::UpdateDailyCharge);
}

RecordResult GameManagerShopPart::Record_updatedailystore(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonShopPart::UpdatediaBuyPackage);
}

RecordResult GameManagerShopPart::Record_updatedailycharge(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonShopPart::updatedailycharge, std::string(record.Data));
}

RecordResult GameManagerShopPart::Record_UpdateRealPantiPackage(const DataRecord& record) {
  return RealPantiRecord(record, 147, PurchaseEvent::RealPantiPackage);
}

RecordResult GameManagerShopPart::Record_UpdatePurePantiPackage(const DataRecord& record) {
  return RealPantiRecord(record, 148, PurchaseEvent::PurePantiPackage);
}

RecordResult GameManagerShopPart::Record_UpdateTPantiPackage(const DataRecord& record) {
  return RealPantiRecord(record, 149, PurchaseEvent::TPantiPackage);
}

RecordResult GameManagerShopPart::Record_UpdateSilverPantiPackage(const DataRecord& record) {
  return RealPantiRecord(record, 150, PurchaseEvent::SilverPantiPackage);
}

RecordResult GameManagerShopPart::Record_UpdateCopperPantiPackage(const DataRecord& record) {
  return RealPantiRecord(record, 152, PurchaseEvent::CopperPantiPackage);
}

RecordResult GameManagerShopPart::Record_UpdateMiniPantiPackage(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonShopPart::UpdateMiniPantiUpdate, record.ST.empty(), 151);
}

RecordResult GameManagerShopPart::Record_UpdateDailyChargeContinuity(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonShopPart::UpdateDailyChargeContinuityRedPoint, std::string(record.Data));
}

RecordResult GameManagerShopPart::Record_vipRewardPopup(const DataRecord& record) {
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  if (parts.size() < 4) return replies::TooFewParts("Data", parts.size(), 4);
  return replies::Call(record, &ProcessButtonShopPart::ShowVipRewardPopup, std::string(parts[0]), std::string(parts[1]),
                       std::string(parts[2]), std::string(parts[3]));
}
