#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonPackageOffersPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPackageOffersPart> = true;

// The package offers drawn inside popups that other screens open: the package store's pages
// and bundle list, the growth-power claims, the mystery dungeon's package, the power-month
// finish, the global package's close, the period-event mission board and the coupon card.
// Each drawing does nothing while its popup is closed.
class ProcessButtonPackageOffersPart {
 public:
  // The package store: the tab number and the `packageStoreTemplate` row shown, and the
  // reward days left of the weekly package shown (-1: the player has none of it).
  int32_t curSelectTabIndex = 0;
  int32_t curSelectStorePackageIndex = 0;
  int32_t rewardRemainCount = -1;
  // Draws row `index` and marks tab `tabIndex`; nothing for row 0 or a closed store.
  void UpdatePackageStore(int32_t tabIndex, int32_t index, bool bClickSound);
  // Week `week` of the weekly package whose first row is `packageIndex`.
  void UpdatePeriodPackageRewardWeek(int32_t packageIndex, int32_t week, int32_t maxWeek);
  // The bundle's product popup for the billing row given as decimal text; its buy button.
  void ShowBundlePackageProductList(std::string billingIndex);
  void BuyBundlePackage(eng::ui::ObjectRef popup, int32_t billingIndex);

  // The panti packages' rule popup.
  void OpenRealPantiRankingRule();

  // The growth-power package: the claim of step `index` (from 0) of tab `iType`, sent
  // straight to the server.
  void SendGrowthPowerReward(int32_t iType, int32_t index);

  // The mystery dungeon's package popup, its offer's end ("yyyy-MM-dd HH:mm:ss", empty
  // before the first build), the page arrows, the one-second count-down, the rule popup and
  // the popup of a bought package's effect.
  eng::Handle<eng::Object> MysteryDungeonPackageObj, MysteryDungeonPackageInfoObj;
  std::string DungeonPackageTime;
  void MoveMysteryDungeonPackage(int32_t movePage);
  void MysteryDungeonPackageTime();
  void OpenMysteryDungeonPackageRule();

  // The power-month finish popup: package `index` (0 to 2) to buy next, or below 0 when all
  // three are owned.
  void ShowPowerMonthPackageFinish(int32_t index);

  // Adds to the "Close" of a global package popup (the server-configured one, or the
  // sub-event rotation one with `subEvent`) the close that destroys it and returns to the
  // lobby with the click sound.
  void AddGlobalPackageClose(eng::Object* close, bool subEvent);

  // The period-event mission board: drawn new ("1") or refreshed in place ("0"), the claim
  // of one mission and one reward slot.
  void UpdatePeriodEventDetail(std::string SelectEvent, std::string strUpdate);
  void SendPeriodEventReward(std::string selectEvent, std::string selctEventDetail, std::string index);
  void UpdateItemSlot(eng::ui::ObjectRef item_item, std::string rewardtype, std::string rewardvalue);

  // The coupon stamp card ("PackageLobby/AmericanoCoupon", opened elsewhere into this
  // field): the card or, with `bGetSReward`, only its special-reward header.
  eng::Handle<eng::Object> americanoCoupon;
  void UpdateAmericanoCouponPopup(bool bGetSReward);
  void CloseAmericanoCouponPopup();
  void SetAmericanoPackageSReward(std::string sgoodsType, std::string sRewardValue, int32_t count);
  void OnClickAmericanoPackageSReward(std::string packageIndex);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
