// The shop's refresh records: after a purchase these hand their ST or Data to the shop
// screens: VIP mileage and crystals, the daily packages, store and charge, the package
// offers and the store record's redraw table.
#include <iterator>
#include <string>
#include <vector>

#include "game/net/reply_text.h"
#include "game/replies/record_screens.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/process_button_dia_store_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/process_button_vip_part.h"
#include "game/shop/purchase_event.h"
#include "game/events/running_events.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_navigation_part.h"

namespace {

// The shared part of the five package offer kinds.
RecordResult RealPantiRecord(const DataRecord& record, int32_t billingRow, PurchaseEvent purchaseEvent) {
  // An empty ST redraws an open offer in place.
  return replies::Call(record, &ProcessButtonPremiumStorePart::UpdateRealpantiUpdate, record.ST.empty(), billingRow,
                       purchaseEvent);
}

}  // namespace

// Call takes the record and the method to run; whatever follows those two goes to the method.
// Nothing follows here, so the record serves as a signal to refresh and its text is not passed on.
RecordResult GameManagerShopPart::Record_updatevipmileage(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonVipStorePart::updatevipmileage);
}

RecordResult GameManagerShopPart::Record_updateviptotalcrystal(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonVipPart::UpdateVipTotalCrystal);
}

// The names cross here: the updatedailypackage record runs UpdateDailyCharge without arguments,
// while the updatedailycharge record runs the lower-case updatedailycharge with the Data text.
RecordResult GameManagerShopPart::Record_updatedailypackage(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonDailyChargePart::UpdateDailyCharge);
}

RecordResult GameManagerShopPart::Record_updatedailystore(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonDiaStorePart::UpdatediaBuyPackage);
}

RecordResult GameManagerShopPart::Record_updatedailycharge(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonDailyChargePart::updatedailycharge, std::string(record.Data));
}

// The row number and the popup kind must stay paired. The offers that go through RealPantiRecord
// use 147 to 150 and 152; 151 belongs to the mini offer, which has its own method.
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

// This offer bypasses RealPantiRecord because its method takes just the empty-ST flag and the row,
// with no popup kind.
RecordResult GameManagerShopPart::Record_UpdateMiniPantiPackage(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonPremiumStorePart::UpdateMiniPantiUpdate, record.ST.empty(), 151);
}

RecordResult GameManagerShopPart::Record_UpdateDailyChargeContinuity(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonDailyChargePart::UpdateDailyChargeContinuityRedPoint, std::string(record.Data));
}

// Data must hold at least four parts split at '#'. "3#4#a#b" passes its four parts on in that
// order, "3#4#a" is answered with TooFewParts, and a fifth part would be ignored. The count is
// checked first because the parts are then read by index.
RecordResult GameManagerShopPart::Record_vipRewardPopup(const DataRecord& record) {
  const std::vector<std::string_view> parts = net::SplitView(record.Data, '#');
  if (parts.size() < 4) return replies::TooFewParts("Data", parts.size(), 4);
  return replies::Call(record, &ProcessButtonVipPart::ShowVipRewardPopup, std::string(parts[0]), std::string(parts[1]),
                       std::string(parts[2]), std::string(parts[3]));
}

namespace {

using PE = PurchaseEvent;

// What the store record's sub-command redraws. A premium page redraws only while the
// premium store is open, a popup kind only while its popup is open; the rest decide
// themselves whether their screen is there.
struct StoreRedraw {
  // Selects the branch in Record_UpdateStore. Only premium rows can use both the page and the
  // popup field; popup rows use the popup alone, and the other kinds use neither.
  enum class What { nothing, store, premium, popup, month, admin, rotation, subEvent, packageStore, growth, mystery };
  What what = What::nothing;
  int32_t page = 0;  // premium page, or -1 for none
  // Max stands for "no popup" and must not reach PopupOpen, which uses the kind as an array index.
  PE popup = PE::Max;
};

// With the popup left out, just the page is redrawn. Premium(5, PE::SpecialPack) covers both
// places where the same offer can be on screen.
constexpr StoreRedraw Premium(int32_t page, PE popup = PE::Max) { return {StoreRedraw::What::premium, page, popup}; }
constexpr StoreRedraw Popup(PE popup) { return {StoreRedraw::What::popup, -1, popup}; }
constexpr StoreRedraw Plain(StoreRedraw::What what) { return {what, -1, PE::Max}; }

using W = StoreRedraw::What;
// The position in this table is the sub-command number sent in ST, so rows must not be reordered
// or removed. Numbers without a redraw keep a "nothing" row to hold the later ones in place. ST
// "15" picks Premium(6, PE::FreeFightPackage): page 6 if the premium store is open, and that popup
// if it is open.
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
// Numbers 0 to 36 make 37 rows. This catches a row added or dropped by accident, but not two rows
// that changed places.
static_assert(std::size(kStoreRedraws) == 37);

// The array itself may not exist yet, so it is tested before it is indexed; without it, every
// popup counts as closed.
bool PopupOpen(ProcessButton& ui, PE kind) {
  const auto& popups = PartOf<ProcessButtonCorePart>(ui).PurchaseEventArray;
  return popups && (*popups)[static_cast<size_t>(kind)].alive();
}

// The month packages after a purchase: the power month's finish for data 8 or more, else
// the open month-package popup redrawn, closed to the lobby for "7" or followed by its result.
RecordResult MonthPackages(const DataRecord& record, ProcessButton& ui) {
  const std::optional<int32_t> bought = net::ReadInt32(record.Data);
  if (!bought) return replies::NotANumber("the month package", record.Data);
  // This path comes before the popup test, so the power month's finish runs whether or not the
  // month popup is open.
  if (*bought >= 8) {
    PartOf<ProcessButtonPackagePagesPart>(ui).buyAfterPowerMonthPackage();
    return {};
  }
  if (!PopupOpen(ui, PE::MonthPack)) return {};
  // The redraw comes first for every number below 8. With "7" the popup is then closed and the
  // lobby shown; with "3", for example, it stays and the result opens.
  PartOf<ProcessButtonPurchaseEventPart>(ui).SetPurchaseEventObj(PE::MonthPack, 0);
  if (record.Data == "7") {
    PartOf<ProcessButtonPurchaseEventPart>(ui).ClosePurchaseEvent(PE::MonthPack);
    PartOf<ProcessButtonNavigationPart>(ui).ChangeUIClick(ProcessButtonCorePart::UI_STATE::lobby);
  } else {
    PartOf<ProcessButtonStorePart>(ui).OpenMonthPackResult();
  }
  return {};
}

}  // namespace

// Turns ST into a row of kStoreRedraws and runs that row's redraw. Text that is not a number is
// reported as an error, while a number outside the table, such as -1 or 37, is passed over with an
// empty result. That range test has to stay ahead of the table access.
RecordResult GameManagerShopPart::Record_UpdateStore(const DataRecord& record) {
  const std::optional<int32_t> st = net::ReadInt32(record.ST);
  if (!st) return replies::NotANumber("the store sub-command", record.ST);
  if (*st < 0 || *st >= static_cast<int32_t>(std::size(kStoreRedraws))) return {};
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  const StoreRedraw& redraw = kStoreRedraws[*st];
  switch (redraw.what) {
    case W::nothing:
      break;
    case W::store:
      PartOf<ProcessButtonStorePart>(*ui).UpdateStore();
      break;
    case W::premium:
      if (PartOf<ProcessButtonScreensPart>(*ui).lightpackageobj.alive()) PartOf<ProcessButtonPremiumStorePart>(*ui).updatelightpackage_main(static_cast<ProcessButtonPremiumStorePart::PackagePage>(redraw.page));
      // Page and popup are tested separately, so one record can redraw both, either or neither.
      // The Max test must come first, since pages without a popup carry Max, which is no valid
      // index for PopupOpen.
      if (redraw.popup != PE::Max && PopupOpen(*ui, redraw.popup)) PartOf<ProcessButtonPurchaseEventPart>(*ui).SetPurchaseEventObj(redraw.popup, 0);
      break;
    case W::popup:
      if (PopupOpen(*ui, redraw.popup)) PartOf<ProcessButtonPurchaseEventPart>(*ui).SetPurchaseEventObj(redraw.popup, 0);
      break;
    case W::month:
      // The one branch that reads Data, and so the one that can still fail; its own result is
      // returned for that reason.
      return MonthPackages(record, *ui);
    case W::admin:
      PartOf<ProcessButtonPremiumStorePart>(*ui).UpdateAdminPackage();
      break;
    case W::rotation:
      // Unlike the admin, subEvent, packageStore, growth and mystery branches, this one tests for
      // its screen here, before the call.
      if (PartOf<ProcessButtonScreensPart>(*ui).LobbyRotationPackageObj.alive()) PartOf<ProcessButtonPackagePagesPart>(*ui).updateLobbyRotationPackage();
      break;
    case W::subEvent:
      PartOf<ProcessButtonPackagePagesPart>(*ui).UpdateSubEventRotationPackage();
      break;
    case W::packageStore:
      PartOf<ProcessButtonPackageStorePart>(*ui).UpdatePackageStoreCurrentPage();
      break;
    case W::growth:
      PartOf<ProcessButtonPackagePagesPart>(*ui).UpdateGrowthPowerPackage();
      break;
    case W::mystery:
      PartOf<ProcessButtonPackageStorePart>(*ui).UpdateMysteryPackageAfterBuy();
      break;
  }
  return {};
}

// The popup learns only whether Data held any text, not what the text was.
RecordResult GameManagerShopPart::Record_americanoPKGSCoupon(const DataRecord& record) {
  return replies::Call(record, &ProcessButtonPackageStorePart::OpenAmericanoCouponPopup, !record.Data.empty());
}

// Stores the text in the VIP part without calling a redraw. Empty Data is stored too and so clears
// the earlier count, unlike in Record_UpdateDailyPackageData.
RecordResult GameManagerShopPart::Record_UpdateMonthChargeNobless(const DataRecord& record) {
  if (ProcessButton* ui = replies::Controller(record)) {
    PartOf<ProcessButtonVipPart>(*ui).MonthChargeNoblessCount.assign(record.Data);
  }
  return {};
}

// Empty Data leaves the earlier package text and its flag untouched. Otherwise both are set
// together, so the flag never goes up here without text to go with it.
RecordResult GameManagerShopPart::Record_UpdateDailyPackageData(const DataRecord& record) {
  if (record.Data.empty()) return {};
  if (ProcessButton* ui = replies::Controller(record)) {
    RunningEvents& events = RunningEventsOf(*ui);
    events.setDailyPackageDataAtAdmin = true;
    events.dailyPackage.assign(record.Data);
  }
  return {};
}

// ST is compared as text, not as a number: "1" sets the dia package, "2" the cash one, and
// anything else, "01" or an empty ST included, is answered as an unknown case.
RecordResult GameManagerShopPart::Record_UpdateZeroPackage(const DataRecord& record) {
  if (record.ST == "1") return replies::Call(record, &ProcessButtonPackagePagesPart::SetZeroPackageDia);
  if (record.ST == "2") return replies::Call(record, &ProcessButtonPackagePagesPart::SetZeroPackageCash);
  return replies::UnknownCase(record);
}
