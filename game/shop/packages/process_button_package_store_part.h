#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPackageStorePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPackageStorePart> = true;

// The package store board of the UI controller, the period-event board, the mystery
// dungeon's package offer, the special-price count-down and the coupon popup.
class ProcessButtonPackageStorePart {
 public:
  // Seams: the mystery dungeon's package offer popup (its page, and whether it opens at once)
  // and the info of a package being applied; its redraw after a purchase.
  int32_t selectedMysteryDungeonPackagePage = 0;
  void SetMysteryDungeonPackage(int32_t page, bool open);
  void ShowMysteryDungeonPackageInfo(std::string package);
  void UpdateMysteryPackageAfterBuy();

  // The reward board of one period-event quest line; bound by name.
  void OpenPeriodEventDetail(std::string type);

  // The builds of its screens (the screen switch calls them by state).
  eng::Object* Build_AmericanoCoupon(std::string actionvalue);
  eng::Object* Build_PackageStore(std::string actionvalue);

  // The package store board (`PackageStoreObj`): the tabs on sale now, the first shown;
  // its page redrawn after a purchase.
  void OpenPackageStore(std::string actionValue);
  void UpdatePackageStoreCurrentPage();

  // The special-price popups' count-down (popup 28, else 29), and the coupon popup.
  std::string SpecialPricePackageRemainTime;
  void UpdateSpecialPricePackageRemainTime();

  // The coupon popup (kept as the package offers' `americanoCoupon`, which draws it).
  void OpenAmericanoCouponPopup(bool bGetSReward);
};
