#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

void ProcessButtonShopPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonShopPart::OpenVipBounsRewardInfo>("OpenVipBounsRewardInfo");
  t.add<&ProcessButtonShopPart::onClickLobbydia>("onClickLobbydia");
  t.add<&ProcessButtonShopPart::closevipgrade_openvipgetgirl>("closevipgrade_openvipgetgirl");
  t.add<&ProcessButtonShopPart::ClosePurchaseEvent>("ClosePurchaseEvent");
  t.add<&ProcessButtonShopPart::OnCheckPurchaseEvent>("OnCheckPurchaseEvent");
  t.add<&ProcessButtonShopPart::OnClickStore>("OnClickStore");
  t.add<&ProcessButtonShopPart::SendBillingCheckInit>("SendBillingCheckInit");
  t.add<&ProcessButtonShopPart::OnClickStoreTab>("OnClickStoreTab");
  t.add<&ProcessButtonShopPart::changestore>("changestore");
  t.add<&ProcessButtonShopPart::loadvip>("loadvip");
  t.add<&ProcessButtonShopPart::sendvipmileage>("sendvipmileage");
  t.add<&ProcessButtonShopPart::CloseVipGirlToLobby>("CloseVipGirlToLobby");
  t.add<&ProcessButtonShopPart::entergacha10>("entergacha10");
  t.add<&ProcessButtonShopPart::entergacha10_Accessory>("entergacha10_Accessory");
  t.add<&ProcessButtonShopPart::CloseGacha>("CloseGacha");
  t.add<&ProcessButtonShopPart::GetGachGirlLIst>("GetGachGirlLIst");
  t.add<&ProcessButtonShopPart::GetGachaGirlRate>("GetGachaGirlRate");
  t.add<&ProcessButtonShopPart::GetAccessoryLIst>("GetAccessoryLIst");
  t.add<&ProcessButtonShopPart::OpenAccessoryRate>("OpenAccessoryRate");
  t.add<&ProcessButtonShopPart::CloseGachGirlLIst>("CloseGachGirlLIst");
  t.add<&ProcessButtonShopPart::CloseGachaRate>("CloseGachaRate");
  t.add<&ProcessButtonShopPart::OnClickGachaMileage>("OnClickGachaMileage");
  t.add<&ProcessButtonShopPart::OnClickGachaMileageInfo>("OnClickGachaMileageInfo");
  t.add<&ProcessButtonShopPart::CloseSelectMileageReward>("CloseSelectMileageReward");
  t.add<&ProcessButtonShopPart::OnclickPointStoreBuyItem>("OnclickPointStoreBuyItem");
  t.add<&ProcessButtonShopPart::PointStoreCountUse>("PointStoreCountUse");
  t.add<&ProcessButtonShopPart::switchdailypackage>("switchdailypackage");
  t.add<&ProcessButtonShopPart::switchdiapackage>("switchdiapackage");
  t.add<&ProcessButtonShopPart::CloseDailyPackage>("CloseDailyPackage");
  t.add<&ProcessButtonShopPart::SetMysteryDungeonPackage>("SetMysteryDungeonPackage");
  t.add<&ProcessButtonShopPart::ShowMysteryDungeonPackageInfo>("ShowMysteryDungeonPackageInfo");
  t.add<&ProcessButtonShopPart::OnClickDailyPackage>("OnClickDailyPackage");
  t.add<&ProcessButtonShopPart::UpdatePackagePage>("UpdatePackagePage");
  t.add<&ProcessButtonShopPart::OpenPeriodEventDetail>("OpenPeriodEventDetail");
  BindPackagePageHandlers(t);
  // The accessory inventory's way to the VIP store.
  t.add<&ProcessButtonShopPart::gotoVipStore_Accessory>("gotoVipStore_Accessory");
}
