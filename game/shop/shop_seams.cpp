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
bool ProcessButtonShopPart::OpenBillingPanti(eng::Object* PurchaseEventObj, int32_t originIndex,
                                             ::UI_STATE currentState, std::string actionValue) {
  seams::Seam("ProcessButton::OpenBillingPanti", PurchaseEventObj != nullptr, originIndex, Idx(currentState),
              seams::Quoted(actionValue));
  return false;
}
void ProcessButtonShopPart::UpdateSpecialPricePackageRemainTime() {
  seams::Seam("ProcessButton::UpdateSpecialPricePackageRemainTime");
}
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
void ProcessButtonShopPart::buyAfterPowerMonthPackage() { seams::Seam("ProcessButton::buyAfterPowerMonthPackage"); }
void ProcessButtonShopPart::updateLobbyRotationPackage() { seams::Seam("ProcessButton::updateLobbyRotationPackage"); }
void ProcessButtonShopPart::UpdateSubEventRotationPackage() {
  seams::Seam("ProcessButton::UpdateSubEventRotationPackage");
}
void ProcessButtonShopPart::UpdatePackageStoreCurrentPage() {
  seams::Seam("ProcessButton::UpdatePackageStoreCurrentPage");
}
void ProcessButtonShopPart::UpdateGrowthPowerPackage() { seams::Seam("ProcessButton::UpdateGrowthPowerPackage"); }
void ProcessButtonShopPart::UpdateMysteryPackageAfterBuy() { seams::Seam("ProcessButton::UpdateMysteryPackageAfterBuy"); }
void ProcessButtonShopPart::SetMysteryDungeonPackage(int32_t page, bool open) {
  seams::Seam("ProcessButton::SetMysteryDungeonPackage", page, open);
}
void ProcessButtonShopPart::ShowMysteryDungeonPackageInfo(std::string package) {
  seams::Seam("ProcessButton::ShowMysteryDungeonPackageInfo", seams::Quoted(package));
}
void ProcessButtonShopPart::SetZeroPackageDia() { seams::Seam("ProcessButton::SetZeroPackageDia"); }
void ProcessButtonShopPart::SetZeroPackageCash() { seams::Seam("ProcessButton::SetZeroPackageCash"); }

void ProcessButtonShopPart::OpenPeriodEventDetail(std::string type) {
  seams::Seam("ProcessButton::OpenPeriodEventDetail", seams::Quoted(type));
}
