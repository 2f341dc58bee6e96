// The shop's refresh records: after a purchase these hand their ST or Data to the shop
// screens: VIP mileage and crystals, the daily packages, store and charge, the package
// offers and the store record's redraw table.
#include <iterator>
#include <string>
#include <vector>

#include "game/net/reply_text.h"
#include "game/replies/record_screens.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/purchase_event.h"
#include "game/events/running_events.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_navigation_part.h"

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

namespace {

using PE = PurchaseEvent;

// What the store record's sub-command redraws. A premium page redraws only while the
// premium store is open, a popup kind only while its popup is open; the rest decide
// themselves whether their screen is there.
struct StoreRedraw {
  enum class What { nothing, store, premium, popup, month, admin, rotation, subEvent, packageStore, growth, mystery };
  What what = What::nothing;
  int32_t page = 0;  // premium page, or -1 for none
  PE popup = PE::Max;
};

constexpr StoreRedraw Premium(int32_t page, PE popup = PE::Max) { return {StoreRedraw::What::premium, page, popup}; }
constexpr StoreRedraw Popup(PE popup) { return {StoreRedraw::What::popup, -1, popup}; }
constexpr StoreRedraw Plain(StoreRedraw::What what) { return {what, -1, PE::Max}; }

using W = StoreRedraw::What;
constexpr StoreRedraw kStoreRedraws[] = {
    Plain(W::store),                            // 0
    Plain(W::nothing),                          // 1
    Premium(4),                                 // 2 TotalPack
    Premium(5, PE::SpecialPack),                // 3 SpecialPack
    Plain(W::month),                            // 4
    Premium(1),                                 // 5 DailyPack
    Popup(PE::GirlPack),                        // 6
    Premium(7),                                 // 7 GoodPanty
    Popup(PE::BadPantiPackage),                 // 8
    Premium(8),                                 // 9 StrongPanty
    Popup(PE::LunchPackage),                    // 10
    Popup(PE::RealPantiPackage),                // 11
    Popup(PE::RamenPackage),                    // 12
    Popup(PE::UdonPackage),                     // 13
    Popup(PE::DailyPantiPackage),               // 14
    Premium(6, PE::FreeFightPackage),           // 15 DailyPanty
    Popup(PE::FreeFightSpecialPackage),         // 16
    Popup(PE::ThanksgivingPackage),             // 17
    Premium(2),                                 // 18 specialdailypackage1
    Premium(3),                                 // 19 specialdailypackage2
    Premium(15),                                // 20 cubePackage
    Plain(W::nothing),                          // 21
    Plain(W::admin),                            // 22
    Popup(PE::PurePantiPackage),                // 23
    Popup(PE::TPantiPackage),                   // 24
    Popup(PE::PeperoPackage),                   // 25
    Popup(PE::SilverPantiPackage),              // 26
    Popup(PE::MiniPantiPackage),                // 27
    Popup(PE::ResetPackage),                    // 28
    Plain(W::nothing),                          // 29
    Popup(PE::CopperPantiPackage),              // 30
    Plain(W::nothing),                          // 31
    Plain(W::rotation),                         // 32
    Plain(W::subEvent),                         // 33
    Plain(W::packageStore),                     // 34
    Plain(W::growth),                           // 35
    Plain(W::mystery),                          // 36
};
static_assert(std::size(kStoreRedraws) == 37);

bool PopupOpen(ProcessButton& ui, PE kind) {
  const auto& popups = PartOf<ProcessButtonCorePart>(ui).PurchaseEventArray;
  return popups && (*popups)[static_cast<size_t>(kind)].alive();
}

// The month packages after a purchase: the power month's finish for data 8 or more, else
// the open month-package popup redrawn, closed to the lobby for "7" or followed by its result.
RecordResult MonthPackages(const DataRecord& record, ProcessButton& ui) {
  const std::optional<int32_t> bought = net::ReadInt32(record.Data);
  if (!bought) return replies::NotANumber("the month package", record.Data);
  ProcessButtonShopPart& shop = PartOf<ProcessButtonShopPart>(ui);
  if (*bought >= 8) {
    shop.buyAfterPowerMonthPackage();
    return {};
  }
  if (!PopupOpen(ui, PE::MonthPack)) return {};
  shop.SetPurchaseEventObj(PE::MonthPack, 0);
  if (record.Data == "7") {
    shop.ClosePurchaseEvent(PE::MonthPack);
    PartOf<ProcessButtonNavigationPart>(ui).ChangeUIClick(ProcessButtonCorePart::UI_STATE::lobby);
  } else {
    shop.OpenMonthPackResult();
  }
  return {};
}

}  // namespace

RecordResult GameManagerShopPart::Record_UpdateStore(const DataRecord& record) {
  const std::optional<int32_t> st = net::ReadInt32(record.ST);
  if (!st) return replies::NotANumber("the store sub-command", record.ST);
  if (*st < 0 || *st >= static_cast<int32_t>(std::size(kStoreRedraws))) return {};
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  ProcessButtonShopPart& shop = PartOf<ProcessButtonShopPart>(*ui);
  const StoreRedraw& redraw = kStoreRedraws[*st];
  switch (redraw.what) {
    case W::nothing:
      break;
    case W::store:
      shop.UpdateStore();
      break;
    case W::premium:
      if (PartOf<ProcessButtonScreensPart>(*ui).lightpackageobj.alive()) shop.updatelightpackage_main(static_cast<ProcessButtonShopPart::PackagePage>(redraw.page));
      if (redraw.popup != PE::Max && PopupOpen(*ui, redraw.popup)) shop.SetPurchaseEventObj(redraw.popup, 0);
      break;
    case W::popup:
      if (PopupOpen(*ui, redraw.popup)) shop.SetPurchaseEventObj(redraw.popup, 0);
      break;
    case W::month:
      return MonthPackages(record, *ui);
    case W::admin:
      shop.UpdateAdminPackage();
      break;
    case W::rotation:
      if (PartOf<ProcessButtonScreensPart>(*ui).LobbyRotationPackageObj.alive()) shop.updateLobbyRotationPackage();
      break;
    case W::subEvent:
      shop.UpdateSubEventRotationPackage();
      break;
    case W::packageStore:
      shop.UpdatePackageStoreCurrentPage();
      break;
    case W::growth:
      shop.UpdateGrowthPowerPackage();
      break;
    case W::mystery:
      shop.UpdateMysteryPackageAfterBuy();
      break;
  }
  return {};
}

RecordResult GameManagerShopPart::Record_americanoPKGSCoupon(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonShopPart::OpenAmericanoCouponPopup, !record.Data.empty());
}

RecordResult GameManagerShopPart::Record_UpdateMonthChargeNobless(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record)) {
    PartOf<ProcessButtonShopPart>(*ui).MonthChargeNoblessCount.assign(record.Data);
  }
  return {};
}

RecordResult GameManagerShopPart::Record_UpdateDailyPackageData(const DataRecord& record) {
  if (record.Data.empty()) return {};
  if (ProcessButton* ui = replies::Controller(record)) {
    RunningEvents& events = RunningEventsOf(*ui);
    events.setDailyPackageDataAtAdmin = true;
    events.dailyPackage.assign(record.Data);
  }
  return {};
}

RecordResult GameManagerShopPart::Record_UpdateZeroPackage(const DataRecord& record) {
  if (record.ST == "1") return replies::Call(record, &ProcessButtonShopPart::SetZeroPackageDia);
  if (record.ST == "2") return replies::Call(record, &ProcessButtonShopPart::SetZeroPackageCash);
  return replies::UnknownCase(record);
}
