#include "engine/ui/handlers.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_access.h"

void ProcessButtonShopPart::BindPackagePageHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonShopPart::UpdateLightPackage>("UpdateLightPackage");
  t.add<&ProcessButtonShopPart::updatelightpackage_main>("updatelightpackage_main");
  t.add<&ProcessButtonShopPart::OnClickRealPantiSubProduct>("OnClickRealPantiSubProduct");
  t.add<&ProcessButtonShopPart::OnClickMiniPantiSubProduct>("OnClickMiniPantiSubProduct");
  t.add<&ProcessButtonShopPart::OnClickSetActive>("OnClickSetActive");
  t.add<&ProcessButtonShopPart::OpenPowerMonthPackage>("OpenPowerMonthPackage");
  t.add<&ProcessButtonShopPart::OpenGrowthPowerPackage>("OpenGrowthPowerPackage");
  t.add<&ProcessButtonShopPart::OpenZeroPackageDiaList>("OpenZeroPackageDiaList");
  t.add<&ProcessButtonShopPart::BuyZeroPackageDia>("BuyZeroPackageDia");
  t.add<&ProcessButtonShopPart::ChangeZeroPackageDia>("ChangeZeroPackageDia");
  t.add<&ProcessButtonShopPart::ChangeZeroPackageDiaAll>("ChangeZeroPackageDiaAll");
  t.add<&ProcessButtonShopPart::OpenZeroPackageCashDetailPopup>("OpenZeroPackageCashDetailPopup");
  t.add<&ProcessButtonShopPart::OpenAmericanoCouponPopup>("OpenAmericanoCouponPopup");
}
