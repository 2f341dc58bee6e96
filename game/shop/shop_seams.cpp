// The shops' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/data/player/slot_array.h"
#include "game/ui/process_button.h"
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
eng::Object* ProcessButtonShopPart::Build_store(std::string v) { return ui::BuildSeam("Build_store", v); }
eng::Object* ProcessButtonShopPart::Build_vipstore(std::string v) { return ui::BuildSeam("Build_vipstore", v); }
eng::Object* ProcessButtonShopPart::Build_darkstonestore(std::string v) { return ui::BuildSeam("Build_darkstonestore", v); }
eng::Object* ProcessButtonShopPart::Build_dailypackage(std::string v) { return ui::BuildSeam("Build_dailypackage", v); }
eng::Object* ProcessButtonShopPart::Build_diapackage(std::string v) { return ui::BuildSeam("Build_diapackage", v); }
eng::Object* ProcessButtonShopPart::Build_monthevent(std::string v) { return ui::BuildSeam("Build_monthevent", v); }
eng::Object* ProcessButtonShopPart::Build_montheventS(std::string v) { return ui::BuildSeam("Build_montheventS", v); }
eng::Object* ProcessButtonShopPart::Build_firstcharge(std::string v) { return ui::BuildSeam("Build_firstcharge", v); }
eng::Object* ProcessButtonShopPart::Build_GoodPantiPackage(std::string v) { return ui::BuildSeam("Build_GoodPantiPackage", v); }
eng::Object* ProcessButtonShopPart::Build_BadPantiPackage(std::string v) { return ui::BuildSeam("Build_BadPantiPackage", v); }
eng::Object* ProcessButtonShopPart::Build_StrongPantiPackage(std::string v) { return ui::BuildSeam("Build_StrongPantiPackage", v); }
eng::Object* ProcessButtonShopPart::Build_LunchPackage(std::string v) { return ui::BuildSeam("Build_LunchPackage", v); }
eng::Object* ProcessButtonShopPart::Build_RealPantiPackage(std::string v) { return ui::BuildSeam("Build_RealPantiPackage", v); }
eng::Object* ProcessButtonShopPart::Build_RamenPackage(std::string v) { return ui::BuildSeam("Build_RamenPackage", v); }
eng::Object* ProcessButtonShopPart::Build_UdonPackage(std::string v) { return ui::BuildSeam("Build_UdonPackage", v); }
eng::Object* ProcessButtonShopPart::Build_dailyPantiPackage(std::string v) { return ui::BuildSeam("Build_dailyPantiPackage", v); }
eng::Object* ProcessButtonShopPart::Build_ThanksgivingPackage(std::string v) { return ui::BuildSeam("Build_ThanksgivingPackage", v); }
eng::Object* ProcessButtonShopPart::Build_chaoscubepackage(std::string v) { return ui::BuildSeam("Build_chaoscubepackage", v); }
eng::Object* ProcessButtonShopPart::Build_AdminPackage(std::string v) { return ui::BuildSeam("Build_AdminPackage", v); }
eng::Object* ProcessButtonShopPart::Build_PurePantiPackage(std::string v) { return ui::BuildSeam("Build_PurePantiPackage", v); }
eng::Object* ProcessButtonShopPart::Build_TPantiPackage(std::string v) { return ui::BuildSeam("Build_TPantiPackage", v); }
eng::Object* ProcessButtonShopPart::Build_PeperoPackage(std::string v) { return ui::BuildSeam("Build_PeperoPackage", v); }
eng::Object* ProcessButtonShopPart::Build_SilverPantiPackage(std::string v) { return ui::BuildSeam("Build_SilverPantiPackage", v); }
eng::Object* ProcessButtonShopPart::Build_MiniPantiPackage(std::string v) { return ui::BuildSeam("Build_MiniPantiPackage", v); }
eng::Object* ProcessButtonShopPart::Build_CubeDiscount(std::string v) { return ui::BuildSeam("Build_CubeDiscount", v); }
eng::Object* ProcessButtonShopPart::Build_ResetPackage(std::string v) { return ui::BuildSeam("Build_ResetPackage", v); }
eng::Object* ProcessButtonShopPart::Build_AlwaysPackage(std::string v) { return ui::BuildSeam("Build_AlwaysPackage", v); }
eng::Object* ProcessButtonShopPart::Build_CopperPantiPackage(std::string v) { return ui::BuildSeam("Build_CopperPantiPackage", v); }
eng::Object* ProcessButtonShopPart::Build_RotationPackage(std::string v) { return ui::BuildSeam("Build_RotationPackage", v); }
eng::Object* ProcessButtonShopPart::Build_PowerMonthPackage(std::string v) { return ui::BuildSeam("Build_PowerMonthPackage", v); }
eng::Object* ProcessButtonShopPart::Build_SubEventRotationPackage(std::string v) { return ui::BuildSeam("Build_SubEventRotationPackage", v); }
eng::Object* ProcessButtonShopPart::Build_PackageStore(std::string v) { return ui::BuildSeam("Build_PackageStore", v); }
eng::Object* ProcessButtonShopPart::Build_GrowthPowerPackage(std::string v) { return ui::BuildSeam("Build_GrowthPowerPackage", v); }
eng::Object* ProcessButtonShopPart::Build_ZeroPackageDia(std::string v) { return ui::BuildSeam("Build_ZeroPackageDia", v); }
eng::Object* ProcessButtonShopPart::Build_ZeroPackageCash(std::string v) { return ui::BuildSeam("Build_ZeroPackageCash", v); }
void ProcessButtonShopPart::changestore(int32_t tab, int32_t subtab) {
  eng::log_debug("seam ProcessButton::changestore({}, {})", tab, subtab);
}
void ProcessButtonShopPart::OpenAmericanoCouponPopup(int32_t type) {
  eng::log_debug("seam ProcessButton::OpenAmericanoCouponPopup({})", type);
}
