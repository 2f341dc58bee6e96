/*
 * Registers the shop's handlers by name in the controller's handler table. The table is typed on
 * ProcessButton, while the methods live in its parts: VIP, store, billing, purchase events,
 * summon, point store and packages. Each row joins a member function, fixed at compile time as a
 * template argument, to a string. The package pages add theirs through a call of their own on the
 * same table.
 */
#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/shop/process_button_billing_part.h"
#include "game/shop/process_button_daily_charge_part.h"
#include "game/shop/process_button_dia_store_part.h"
#include "game/shop/process_button_point_store_part.h"
#include "game/shop/process_button_purchase_event_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/process_button_store_part.h"
#include "game/shop/process_button_vip_part.h"
#include "game/shop/summon/process_button_summon_part.h"
#include "game/shop/summon/process_button_vip_store_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

// The compiler checks the method in a row but not its string: removing a method breaks the build,
// while a mistyped name still compiles. Renaming a method leaves its string unchanged, so odd
// spellings such as "GetGachGirlLIst" are part of the registered name.
void ProcessButtonShopPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonVipPart::OpenVipBounsRewardInfo>("OpenVipBounsRewardInfo");
  t.add<&ProcessButtonStorePart::onClickLobbydia>("onClickLobbydia");
  t.add<&ProcessButtonVipPart::closevipgrade_openvipgetgirl>("closevipgrade_openvipgetgirl");
  // The store record's month-package branch also closes a popup through ClosePurchaseEvent,
  // passing the popup's kind, so a change to this method reaches beyond the handler table.
  t.add<&ProcessButtonPurchaseEventPart::ClosePurchaseEvent>("ClosePurchaseEvent");
  t.add<&ProcessButtonPurchaseEventPart::OnCheckPurchaseEvent>("OnCheckPurchaseEvent");
  t.add<&ProcessButtonStorePart::OnClickStore>("OnClickStore");
  t.add<&ProcessButtonBillingPart::SendBillingCheckInit>("SendBillingCheckInit");
  t.add<&ProcessButtonStorePart::OnClickStoreTab>("OnClickStoreTab");
  t.add<&ProcessButtonStorePart::changestore>("changestore");
  t.add<&ProcessButtonVipPart::loadvip>("loadvip");
  t.add<&ProcessButtonVipStorePart::sendvipmileage>("sendvipmileage");
  t.add<&ProcessButtonVipPart::CloseVipGirlToLobby>("CloseVipGirlToLobby");
  t.add<&ProcessButtonSummonPart::entergacha10>("entergacha10");
  t.add<&ProcessButtonSummonPart::entergacha10_Accessory>("entergacha10_Accessory");
  t.add<&ProcessButtonSummonPart::CloseGacha>("CloseGacha");
  t.add<&ProcessButtonSummonPart::GetGachGirlLIst>("GetGachGirlLIst");
  t.add<&ProcessButtonSummonPart::GetGachaGirlRate>("GetGachaGirlRate");
  t.add<&ProcessButtonSummonPart::GetAccessoryLIst>("GetAccessoryLIst");
  t.add<&ProcessButtonSummonPart::OpenAccessoryRate>("OpenAccessoryRate");
  t.add<&ProcessButtonSummonPart::CloseGachGirlLIst>("CloseGachGirlLIst");
  t.add<&ProcessButtonSummonPart::CloseGachaRate>("CloseGachaRate");
  t.add<&ProcessButtonSummonPart::OnClickGachaMileage>("OnClickGachaMileage");
  t.add<&ProcessButtonSummonPart::OnClickGachaMileageInfo>("OnClickGachaMileageInfo");
  t.add<&ProcessButtonSummonPart::CloseSelectMileageReward>("CloseSelectMileageReward");
  t.add<&ProcessButtonPointStorePart::OnclickPointStoreBuyItem>("OnclickPointStoreBuyItem");
  t.add<&ProcessButtonPointStorePart::PointStoreCountUse>("PointStoreCountUse");
  // The daily and the dia package screens each have their own switch method in their own part, so
  // a change to one leaves the other as it is.
  t.add<&ProcessButtonDailyChargePart::switchdailypackage>("switchdailypackage");
  t.add<&ProcessButtonDiaStorePart::switchdiapackage>("switchdiapackage");
  t.add<&ProcessButtonDailyChargePart::CloseDailyPackage>("CloseDailyPackage");
  t.add<&ProcessButtonPackageStorePart::SetMysteryDungeonPackage>("SetMysteryDungeonPackage");
  t.add<&ProcessButtonPackageStorePart::ShowMysteryDungeonPackageInfo>("ShowMysteryDungeonPackageInfo");
  t.add<&ProcessButtonDailyChargePart::OnClickDailyPackage>("OnClickDailyPackage");
  t.add<&ProcessButtonStorePart::UpdatePackagePage>("UpdatePackagePage");
  t.add<&ProcessButtonPackageStorePart::OpenPeriodEventDetail>("OpenPeriodEventDetail");
  BindPackagePageHandlers(t);
  // The accessory inventory's way to the VIP store.
  t.add<&ProcessButtonSummonPart::gotoVipStore_Accessory>("gotoVipStore_Accessory");
}
