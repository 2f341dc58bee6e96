/*
 * Fills the same kind of name table for the package pages, gathering methods that live in several
 * part classes under one binding function of the shop part. Which class runs a click is decided
 * here alone, not by the name.
 */
#include "engine/ui/handlers.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/packages/process_button_premium_store_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_access.h"

void ProcessButtonShopPart::BindPackagePageHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonPremiumStorePart::UpdateLightPackage>("UpdateLightPackage");
  // A separate entry from the one above; its lower-case spelling is part of the name.
  t.add<&ProcessButtonPremiumStorePart::updatelightpackage_main>("updatelightpackage_main");
  t.add<&ProcessButtonPremiumStorePart::OnClickRealPantiSubProduct>("OnClickRealPantiSubProduct");
  t.add<&ProcessButtonPremiumStorePart::OnClickMiniPantiSubProduct>("OnClickMiniPantiSubProduct");
  t.add<&ProcessButtonPurchaseEventPart::OnClickSetActive>("OnClickSetActive");
  // Leads to the pages part, although ProcessButtonShopPart declares a method of the same name;
  // the same holds for OpenGrowthPowerPackage below.
  t.add<&ProcessButtonPackagePagesPart::OpenPowerMonthPackage>("OpenPowerMonthPackage");
  t.add<&ProcessButtonPackagePagesPart::OpenGrowthPowerPackage>("OpenGrowthPowerPackage");
  t.add<&ProcessButtonPackagePagesPart::OpenZeroPackageDiaList>("OpenZeroPackageDiaList");
  t.add<&ProcessButtonPackagePagesPart::BuyZeroPackageDia>("BuyZeroPackageDia");
  t.add<&ProcessButtonPackagePagesPart::ChangeZeroPackageDia>("ChangeZeroPackageDia");
  t.add<&ProcessButtonPackagePagesPart::ChangeZeroPackageDiaAll>("ChangeZeroPackageDiaAll");
  t.add<&ProcessButtonPackagePagesPart::OpenZeroPackageCashDetailPopup>("OpenZeroPackageCashDetailPopup");
  // Bound to the store part's method, not to the shop part's method of that name.
  t.add<&ProcessButtonPackageStorePart::OpenAmericanoCouponPopup>("OpenAmericanoCouponPopup");
}
