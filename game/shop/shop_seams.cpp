// The shops' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/ui/click_list.h"
#include "engine/ui/object_ref.h"
#include "game/data/player/slot_array.h"
#include "game/seams.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonShopPart::gotoVipStore_Accessory() { seams::Seam("ProcessButton::gotoVipStore_Accessory"); }
void ProcessButtonShopPart::OpenVipBounsRewardInfo() { seams::Seam("ProcessButton::OpenVipBounsRewardInfo"); }
void ProcessButtonShopPart::onClickLobbydia() { seams::Seam("ProcessButton::onClickLobbydia"); }
void ProcessButtonShopPart::UpdateVipTotalCrystal() { seams::Seam("ProcessButton::UpdateVipTotalCrystal"); }
void ProcessButtonShopPart::SetEventContent() { seams::Seam("ProcessButton::SetEventContent"); }
void ProcessButtonShopPart::loadstore(int32_t tab) { seams::Seam("ProcessButton::loadstore", tab); }
void ProcessButtonShopPart::closevipgrade_openvipgetgirl(int32_t viplevel, int32_t girlLevel) {
  seams::Seam("ProcessButton::closevipgrade_openvipgetgirl", viplevel, girlLevel);
}
void ProcessButtonShopPart::buyitem(int32_t type, std::string id) {
  seams::Seam("ProcessButton::buyitem", type, seams::Quoted(id));
}
void ProcessButtonShopPart::SendBillingCheckInit(int32_t index) {
  seams::Seam("ProcessButton::SendBillingCheckInit", index);
}
void ProcessButtonShopPart::changestoretab(int32_t tab) { seams::Seam("ProcessButton::changestoretab", tab); }
void ProcessButtonShopPart::entergacha10_Accessory(eng::ui::ObjectRef /*obj*/) {
  seams::Seam("ProcessButton::entergacha10_Accessory");
}
void ProcessButtonShopPart::CloseGacha(eng::ui::ObjectRef /*obj*/, std::string gachatype, bool reset) {
  seams::Seam("ProcessButton::CloseGacha", seams::Quoted(gachatype), reset);
}
void ProcessButtonShopPart::updatevipmileage() { seams::Seam("ProcessButton::updatevipmileage"); }
void ProcessButtonShopPart::UpdateDailyCharge() { seams::Seam("ProcessButton::UpdateDailyCharge"); }
void ProcessButtonShopPart::UpdatediaBuyPackage() { seams::Seam("ProcessButton::UpdatediaBuyPackage"); }
void ProcessButtonShopPart::updatedailycharge(std::string chargedata) {
  seams::Seam("ProcessButton::updatedailycharge", seams::Quoted(chargedata));
}
void ProcessButtonShopPart::UpdateRealpantiUpdate(bool bUpdate, int32_t originIndex, PurchaseEvent currentPackage) {
  seams::Seam("ProcessButton::UpdateRealpantiUpdate", bUpdate, originIndex, static_cast<int32_t>(currentPackage));
}
void ProcessButtonShopPart::UpdateMiniPantiUpdate(bool bUpdate, int32_t originIndex) {
  seams::Seam("ProcessButton::UpdateMiniPantiUpdate", bUpdate, originIndex);
}
void ProcessButtonShopPart::UpdateDailyChargeContinuityRedPoint(std::string chargedata) {
  seams::Seam("ProcessButton::UpdateDailyChargeContinuityRedPoint", seams::Quoted(chargedata));
}
void ProcessButtonShopPart::ShowVipRewardPopup(std::string vipGrade, std::string vipTotalCrystal,
                                               std::string vipBeforeTotalCrystal, std::string showPostDesc) {
  seams::Seam("ProcessButton::ShowVipRewardPopup", seams::Quoted(vipGrade), seams::Quoted(vipTotalCrystal),
              seams::Quoted(vipBeforeTotalCrystal), seams::Quoted(showPostDesc));
}
void ProcessButtonShopPart::OpenPurchaseEvent() { seams::Seam("ProcessButton::OpenPurchaseEvent"); }
void ProcessButtonShopPart::OpenPurchaseEventSelect(PurchaseEvent kind, std::string packageData) {
  seams::Seam("ProcessButton::OpenPurchaseEventSelect", Idx(kind), seams::Quoted(packageData));
}
void ProcessButtonShopPart::ClosePurchaseEvent(PurchaseEvent kind) {
  seams::Seam("ProcessButton::ClosePurchaseEvent", Idx(kind));
}
void ProcessButtonShopPart::ClosePurchaseEventAll() { seams::Seam("ProcessButton::ClosePurchaseEventAll"); }
void ProcessButtonShopPart::GetDailyChargeContinuity() {
  seams::Seam("ProcessButton::GetDailyChargeContinuity");
}
void ProcessButtonShopPart::ShowVipStore(std::string actionvalue) {
  seams::Seam("ProcessButton::ShowVipStore", seams::Quoted(actionvalue));
}
void ProcessButtonShopPart::changestore(int32_t tab, int32_t subtab) {
  seams::Seam("ProcessButton::changestore", tab, subtab);
}
void ProcessButtonShopPart::OpenAmericanoCouponPopup(int32_t type) {
  seams::Seam("ProcessButton::OpenAmericanoCouponPopup", type);
}
void ProcessButtonShopPart::switchdailypackage(std::string tab, int32_t firstEnter) {
  seams::Seam("ProcessButton::switchdailypackage", seams::Quoted(tab), firstEnter);
}
void ProcessButtonShopPart::switchdiapackage(std::string tab) {
  seams::Seam("ProcessButton::switchdiapackage", seams::Quoted(tab));
}
int32_t ProcessButtonShopPart::getPowerMonthIndex(int32_t noPower) {
  seams::Seam("ProcessButton::getPowerMonthIndex", noPower);
  return -1;
}
void ProcessButtonShopPart::OpenPowerMonthPackage(int32_t index) {
  seams::Seam("ProcessButton::OpenPowerMonthPackage", index);
}
void ProcessButtonShopPart::OpenAdminPackage() { seams::Seam("ProcessButton::OpenAdminPackage"); }
void ProcessButtonShopPart::SetRotationPackageData() { seams::Seam("ProcessButton::SetRotationPackageData"); }
void ProcessButtonShopPart::OpenSubEventRotationPackage(std::string originIndex) {
  seams::Seam("ProcessButton::OpenSubEventRotationPackage", seams::Quoted(originIndex));
}
void ProcessButtonShopPart::OpenPackageStore(std::string actionValue) {
  seams::Seam("ProcessButton::OpenPackageStore", seams::Quoted(actionValue));
}
void ProcessButtonShopPart::OpenGrowthPowerPackage(int32_t tabType, std::string actionValue) {
  seams::Seam("ProcessButton::OpenGrowthPowerPackage", tabType, seams::Quoted(actionValue));
}
void ProcessButtonShopPart::OpenZeroPackage(std::string type) {
  seams::Seam("ProcessButton::OpenZeroPackage", seams::Quoted(type));
}
