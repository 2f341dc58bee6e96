// The shop's record kinds: VIP, daily packages and store, daily charge and the package offers.
// A new kind of this feature adds its row here (record_rows.h).
#include "game/shop/shop_kinds.h"
#include "game/replies/record_rows.h"
#include "game/shop/game_manager_shop_part.h"

using RecordPart = GameManagerShopPart;

std::span<const RecordCaseEntry> replies::ShopRecordKinds() {
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(updatevipmileage),
      GC_RECORD(updateviptotalcrystal),
      GC_RECORD(updatedailypackage),
      GC_RECORD(updatedailystore),
      GC_RECORD(updatedailycharge),
      GC_RECORD(UpdateStore),
      GC_RECORD(UpdateRealPantiPackage),
      GC_RECORD_NOTHING(UpdateVipGaugeRate),
      GC_RECORD(UpdateDailyChargeContinuity),
      GC_RECORD(americanoPKGSCoupon),
      GC_RECORD(vipRewardPopup),
      GC_RECORD(UpdatePurePantiPackage),
      GC_RECORD(UpdateTPantiPackage),
      GC_RECORD(UpdateSilverPantiPackage),
      GC_RECORD(UpdateMiniPantiPackage),
      GC_RECORD(UpdateCopperPantiPackage),
      GC_RECORD(UpdateMonthChargeNobless),
      GC_RECORD(UpdateDailyPackageData),
      GC_RECORD(UpdateZeroPackage),
  };
  return kRows;
}
