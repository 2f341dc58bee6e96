// The shops' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/object_ref.h"
#include "game/data/player/slot_array.h"
#include "game/seams.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonShopPart::OpenPurchaseEvent() { seams::Seam("ProcessButton::OpenPurchaseEvent"); }
void ProcessButtonShopPart::OpenPurchaseEventSelect(PurchaseEvent kind, std::string packageData) {
  seams::Seam("ProcessButton::OpenPurchaseEventSelect", Idx(kind), seams::Quoted(packageData));
}
void ProcessButtonShopPart::ClosePurchaseEvent(PurchaseEvent kind) {
  seams::Seam("ProcessButton::ClosePurchaseEvent", Idx(kind));
}
void ProcessButtonShopPart::ClosePurchaseEventAll() { seams::Seam("ProcessButton::ClosePurchaseEventAll"); }
void ProcessButtonShopPart::OpenAdminPackage() { seams::Seam("ProcessButton::OpenAdminPackage"); }
void ProcessButtonShopPart::SetPurchaseEventObj(PurchaseEvent kind, int32_t isCheck) {
  seams::Seam("ProcessButton::SetPurchaseEventObj", Idx(kind), isCheck);
}
void ProcessButtonShopPart::UpdateAdminPackage() { seams::Seam("ProcessButton::UpdateAdminPackage"); }
void ProcessButtonShopPart::OpenBillingGlobalPackage(eng::ui::ObjectRef PurchaseEventObj, int32_t originIndex,
                                                     int32_t packageTypeCount, int32_t rewardItemCount,
                                                     UI_STATE currentState, std::string actionValue) {
  seams::Seam("ProcessButton::OpenBillingGlobalPackage", PurchaseEventObj.get() != nullptr, originIndex, packageTypeCount,
              rewardItemCount, static_cast<int32_t>(currentState), seams::Quoted(actionValue));
}

namespace {

seams::Quoted Named(const eng::Object* obj) { return seams::Quoted(obj != nullptr ? obj->name() : std::string_view()); }

}  // namespace

void GameManagerShopPart::UpdateChoicePackage(int32_t count, int32_t purchaseIndex, eng::Object* specialPackageObj) {
  seams::Seam("GameManager::UpdateChoicePackage", count, purchaseIndex, Named(specialPackageObj));
}
