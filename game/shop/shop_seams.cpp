// The shops' operations that are not built yet: each only writes a debug line naming itself.
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/object_ref.h"
#include "game/data/player/slot_array.h"
#include "game/seams.h"
#include "game/shop/process_button_shop_part.h"
#include "game/shop/purchase_event.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

// The logged names start with ProcessButton:: although the methods belong to
// ProcessButtonShopPart, so search the debug output for that form.
void ProcessButtonShopPart::buyAfterPowerMonthPackage() { seams::Seam("ProcessButton::buyAfterPowerMonthPackage"); }
void ProcessButtonShopPart::UpdateSubEventRotationPackage() {
  seams::Seam("ProcessButton::UpdateSubEventRotationPackage");
}
void ProcessButtonShopPart::UpdatePackageStoreCurrentPage() {
  seams::Seam("ProcessButton::UpdatePackageStoreCurrentPage");
}
void ProcessButtonShopPart::UpdateMysteryPackageAfterBuy() { seams::Seam("ProcessButton::UpdateMysteryPackageAfterBuy"); }
// Page and open follow the name as separate values: a call with 2 and true reports both, and
// neither is kept.
void ProcessButtonShopPart::SetMysteryDungeonPackage(int32_t page, bool open) {
  seams::Seam("ProcessButton::SetMysteryDungeonPackage", page, open);
}
// Text arguments pass through seams::Quoted, while numbers and flags are handed over as they are.
void ProcessButtonShopPart::ShowMysteryDungeonPackageInfo(std::string package) {
  seams::Seam("ProcessButton::ShowMysteryDungeonPackageInfo", seams::Quoted(package));
}
void ProcessButtonShopPart::OpenPeriodEventDetail(std::string type) {
  seams::Seam("ProcessButton::OpenPeriodEventDetail", seams::Quoted(type));
}
// The click-sound flag is reported like the two indexes; no sound is played here.
void ProcessButtonShopPart::UpdatePackageStore(int32_t tabIndex, int32_t index, bool bClickSound) {
  seams::Seam("ProcessButton::UpdatePackageStore", tabIndex, index, bClickSound);
}
// No request leaves from here, so a caller cannot count on a reply or a changed reward state
// afterwards.
void ProcessButtonShopPart::SendGrowthPowerReward(int32_t type, int32_t index) {
  seams::Seam("ProcessButton::SendGrowthPowerReward", type, index);
}
// The flag is only reported, and no popup is touched.
void ProcessButtonShopPart::UpdateAmericanoCouponPopup(bool bGetSReward) {
  seams::Seam("ProcessButton::UpdateAmericanoCouponPopup", bGetSReward);
}
void ProcessButtonShopPart::CloseAmericanoCouponPopup() { seams::Seam("ProcessButton::CloseAmericanoCouponPopup"); }
void ProcessButtonShopPart::OpenRealPantiRankingRule() { seams::Seam("ProcessButton::OpenRealPantiRankingRule"); }
