// The shops' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "engine/ui/click_list.h"
#include "engine/ui/object_ref.h"
#include "game/data/player/slot_array.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonShopPart::OpenVipBounsRewardInfo() { eng::log_debug("seam ProcessButton::OpenVipBounsRewardInfo()"); }
void ProcessButtonShopPart::onClickLobbydia() { eng::log_debug("seam ProcessButton::onClickLobbydia()"); }
void ProcessButtonShopPart::UpdateVipTotalCrystal() { eng::log_debug("seam ProcessButton::UpdateVipTotalCrystal()"); }
void ProcessButtonShopPart::SetEventContent() { eng::log_debug("seam ProcessButton::SetEventContent()"); }
void ProcessButtonShopPart::loadstore(int32_t tab) { eng::log_debug("seam ProcessButton::loadstore({})", tab); }
void ProcessButtonShopPart::closevipgrade_openvipgetgirl(int32_t viplevel, int32_t girlLevel) {
  eng::log_debug("seam ProcessButton::closevipgrade_openvipgetgirl({}, {})", viplevel, girlLevel);
}
void ProcessButtonShopPart::buyitem(int32_t type, std::string id) {
  eng::log_debug("seam ProcessButton::buyitem({}, \"{}\")", type, id);
}
void ProcessButtonShopPart::SendBillingCheckInit(int32_t index) {
  eng::log_debug("seam ProcessButton::SendBillingCheckInit({})", index);
}
void ProcessButtonShopPart::changestoretab(int32_t tab) { eng::log_debug("seam ProcessButton::changestoretab({})", tab); }
void ProcessButtonShopPart::entergacha10_Accessory(eng::ui::ObjectRef /*obj*/) {
  eng::log_debug("seam ProcessButton::entergacha10_Accessory()");
}
void ProcessButtonShopPart::CloseGacha(eng::ui::ObjectRef /*obj*/, std::string gachatype, bool reset) {
  eng::log_debug("seam ProcessButton::CloseGacha(\"{}\", {})", gachatype, reset);
}
void ProcessButtonShopPart::updatevipmileage() { eng::log_debug("seam ProcessButton::updatevipmileage()"); }
void ProcessButtonShopPart::UpdateDailyCharge() { eng::log_debug("seam ProcessButton::UpdateDailyCharge()"); }
void ProcessButtonShopPart::UpdatediaBuyPackage() { eng::log_debug("seam ProcessButton::UpdatediaBuyPackage()"); }
void ProcessButtonShopPart::updatedailycharge(std::string chargedata) {
  eng::log_debug("seam ProcessButton::updatedailycharge(\"{}\")", chargedata);
}
void ProcessButtonShopPart::UpdateRealpantiUpdate(bool bUpdate, int32_t originIndex, PurchaseEvent currentPackage) {
  eng::log_debug("seam ProcessButton::UpdateRealpantiUpdate({}, {}, {})", bUpdate, originIndex,
                 static_cast<int32_t>(currentPackage));
}
void ProcessButtonShopPart::UpdateMiniPantiUpdate(bool bUpdate, int32_t originIndex) {
  eng::log_debug("seam ProcessButton::UpdateMiniPantiUpdate({}, {})", bUpdate, originIndex);
}
void ProcessButtonShopPart::UpdateDailyChargeContinuityRedPoint(std::string chargedata) {
  eng::log_debug("seam ProcessButton::UpdateDailyChargeContinuityRedPoint(\"{}\")", chargedata);
}
void ProcessButtonShopPart::ShowVipRewardPopup(std::string vipGrade, std::string vipTotalCrystal,
                                               std::string vipBeforeTotalCrystal, std::string showPostDesc) {
  eng::log_debug("seam ProcessButton::ShowVipRewardPopup(\"{}\", \"{}\", \"{}\", \"{}\")", vipGrade, vipTotalCrystal,
                 vipBeforeTotalCrystal, showPostDesc);
}
void ProcessButtonShopPart::OpenPurchaseEvent() { eng::log_debug("seam ProcessButton::OpenPurchaseEvent()"); }
void ProcessButtonShopPart::OpenPurchaseEventSelect(PurchaseEvent kind, std::string packageData) {
  eng::log_debug("seam ProcessButton::OpenPurchaseEventSelect({}, \"{}\")", Idx(kind), packageData);
}
void ProcessButtonShopPart::ClosePurchaseEvent(PurchaseEvent kind) {
  eng::log_debug("seam ProcessButton::ClosePurchaseEvent({})", Idx(kind));
}
void ProcessButtonShopPart::ClosePurchaseEventAll() { eng::log_debug("seam ProcessButton::ClosePurchaseEventAll()"); }
void ProcessButtonShopPart::GetDailyChargeContinuity() {
  eng::log_debug("seam ProcessButton::GetDailyChargeContinuity()");
}
void ProcessButtonShopPart::ShowVipStore(std::string actionvalue) {
  eng::log_debug("seam ProcessButton::ShowVipStore(\"{}\")", actionvalue);
}
void ProcessButtonShopPart::changestore(int32_t tab, int32_t subtab) {
  eng::log_debug("seam ProcessButton::changestore({}, {})", tab, subtab);
}
void ProcessButtonShopPart::OpenAmericanoCouponPopup(int32_t type) {
  eng::log_debug("seam ProcessButton::OpenAmericanoCouponPopup({})", type);
}
void ProcessButtonShopPart::switchdailypackage(std::string tab, int32_t firstEnter) {
  eng::log_debug("seam ProcessButton::switchdailypackage(\"{}\", {})", tab, firstEnter);
}
void ProcessButtonShopPart::switchdiapackage(std::string tab) {
  eng::log_debug("seam ProcessButton::switchdiapackage(\"{}\")", tab);
}
int32_t ProcessButtonShopPart::getPowerMonthIndex(int32_t noPower) {
  eng::log_debug("seam ProcessButton::getPowerMonthIndex({})", noPower);
  return -1;
}
void ProcessButtonShopPart::OpenPowerMonthPackage(int32_t index) {
  eng::log_debug("seam ProcessButton::OpenPowerMonthPackage({})", index);
}
void ProcessButtonShopPart::OpenAdminPackage() { eng::log_debug("seam ProcessButton::OpenAdminPackage()"); }
void ProcessButtonShopPart::UpdateCubeDiscount(std::string data) {
  eng::log_debug("seam ProcessButton::UpdateCubeDiscount(\"{}\")", data);
}
void ProcessButtonShopPart::SetRotationPackageData() { eng::log_debug("seam ProcessButton::SetRotationPackageData()"); }
void ProcessButtonShopPart::OpenSubEventRotationPackage(std::string originIndex) {
  eng::log_debug("seam ProcessButton::OpenSubEventRotationPackage(\"{}\")", originIndex);
}
void ProcessButtonShopPart::OpenPackageStore(std::string actionValue) {
  eng::log_debug("seam ProcessButton::OpenPackageStore(\"{}\")", actionValue);
}
void ProcessButtonShopPart::OpenGrowthPowerPackage(int32_t tabType, std::string actionValue) {
  eng::log_debug("seam ProcessButton::OpenGrowthPowerPackage({}, \"{}\")", tabType, actionValue);
}
void ProcessButtonShopPart::OpenZeroPackage(std::string type) {
  eng::log_debug("seam ProcessButton::OpenZeroPackage(\"{}\")", type);
}
