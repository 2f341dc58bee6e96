// The shops' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/ui/process_button.h"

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
