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

void ProcessButtonShopPart::UpdateRealpantiUpdate(bool bUpdate, int32_t originIndex, PurchaseEvent currentPackage) {
  seams::Seam("ProcessButton::UpdateRealpantiUpdate", bUpdate, originIndex, static_cast<int32_t>(currentPackage));
}
void ProcessButtonShopPart::UpdateMiniPantiUpdate(bool bUpdate, int32_t originIndex) {
  seams::Seam("ProcessButton::UpdateMiniPantiUpdate", bUpdate, originIndex);
}
void ProcessButtonShopPart::OpenPurchaseEvent() { seams::Seam("ProcessButton::OpenPurchaseEvent"); }
void ProcessButtonShopPart::OpenPurchaseEventSelect(PurchaseEvent kind, std::string packageData) {
  seams::Seam("ProcessButton::OpenPurchaseEventSelect", Idx(kind), seams::Quoted(packageData));
}
void ProcessButtonShopPart::ClosePurchaseEvent(PurchaseEvent kind) {
  seams::Seam("ProcessButton::ClosePurchaseEvent", Idx(kind));
}
void ProcessButtonShopPart::ClosePurchaseEventAll() { seams::Seam("ProcessButton::ClosePurchaseEventAll"); }
void ProcessButtonShopPart::OpenAmericanoCouponPopup(int32_t type) {
  seams::Seam("ProcessButton::OpenAmericanoCouponPopup", type);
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
void ProcessButtonShopPart::updatelightpackage_main(int32_t page) {
  seams::Seam("ProcessButton::updatelightpackage_main", page);
}
void ProcessButtonShopPart::SetPurchaseEventObj(PurchaseEvent kind, int32_t isCheck) {
  seams::Seam("ProcessButton::SetPurchaseEventObj", Idx(kind), isCheck);
}
void ProcessButtonShopPart::UpdateAdminPackage() { seams::Seam("ProcessButton::UpdateAdminPackage"); }
void ProcessButtonShopPart::updateLobbyRotationPackage() { seams::Seam("ProcessButton::updateLobbyRotationPackage"); }
void ProcessButtonShopPart::SetZeroPackageDia() { seams::Seam("ProcessButton::SetZeroPackageDia"); }
void ProcessButtonShopPart::SetZeroPackageCash() { seams::Seam("ProcessButton::SetZeroPackageCash"); }
void ProcessButtonShopPart::OpenBillingGlobalPackage(eng::ui::ObjectRef PurchaseEventObj, int32_t originIndex,
                                                     int32_t packageTypeCount, int32_t rewardItemCount,
                                                     UI_STATE currentState, std::string actionValue) {
  seams::Seam("ProcessButton::OpenBillingGlobalPackage", PurchaseEventObj.get() != nullptr, originIndex, packageTypeCount,
              rewardItemCount, static_cast<int32_t>(currentState), seams::Quoted(actionValue));
}
