/*
 * Registers the package offer actions in the button handler table, each under a text name. The
 * member function is a template argument, so a missing method fails to compile, whereas a mistyped
 * name still compiles.
 */
#include "engine/ui/handlers.h"
#include "game/shop/packages/process_button_package_offers_part.h"
#include "game/ui/process_button_access.h"

// Each text repeats its method's name, but nothing ties the two together: renaming a method leaves
// the registered name as it was, and whoever looks it up by text depends on that spelling.
void ProcessButtonPackageOffersPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonPackageOffersPart::UpdatePackageStore>("UpdatePackageStore");
  t.add<&ProcessButtonPackageOffersPart::UpdatePeriodPackageRewardWeek>("UpdatePeriodPackageRewardWeek");
  t.add<&ProcessButtonPackageOffersPart::ShowBundlePackageProductList>("ShowBundlePackageProductList");
  t.add<&ProcessButtonPackageOffersPart::BuyBundlePackage>("BuyBundlePackage");
  t.add<&ProcessButtonPackageOffersPart::OpenRealPantiRankingRule>("OpenRealPantiRankingRule");
  t.add<&ProcessButtonPackageOffersPart::SendGrowthPowerReward>("SendGrowthPowerReward");
  t.add<&ProcessButtonPackageOffersPart::MoveMysteryDungeonPackage>("MoveMysteryDungeonPackage");
  t.add<&ProcessButtonPackageOffersPart::OpenMysteryDungeonPackageRule>("OpenMysteryDungeonPackageRule");
  t.add<&ProcessButtonPackageOffersPart::SendPeriodEventReward>("SendPeriodEventReward");
  t.add<&ProcessButtonPackageOffersPart::CloseAmericanoCouponPopup>("CloseAmericanoCouponPopup");
  t.add<&ProcessButtonPackageOffersPart::OnClickAmericanoPackageSReward>("OnClickAmericanoPackageSReward");
}
