// Package pages not built yet: each only writes a debug line naming itself.
#include <string>

#include "game/seams.h"
#include "game/shop/process_button_shop_part.h"
#include "game/ui/process_button_fwd.h"

// The logged names start with "ProcessButton::", not with this class, so search the log for that
// prefix.
void ProcessButtonShopPart::SetRotationPackageData() { seams::Seam("ProcessButton::SetRotationPackageData"); }
void ProcessButtonShopPart::updateLobbyRotationPackage() { seams::Seam("ProcessButton::updateLobbyRotationPackage"); }
// Text arguments go through seams::Quoted, while numbers and flags are passed as they are.
void ProcessButtonShopPart::OpenSubEventRotationPackage(std::string originIndex) {
  seams::Seam("ProcessButton::OpenSubEventRotationPackage", seams::Quoted(originIndex));
}
int32_t ProcessButtonShopPart::getPowerMonthIndex(bool noPower) {
  seams::Seam("ProcessButton::getPowerMonthIndex", noPower);
  // The same value PowerMonthIndex gives when no tier is on offer, so a caller that tests for -1
  // sees no tier.
  return -1;
}
// A click registered as "OpenPowerMonthPackage" runs the method of ProcessButtonPackagePagesPart
// instead; this one is reached by a direct call on the shop part.
void ProcessButtonShopPart::OpenPowerMonthPackage(int32_t i) { seams::Seam("ProcessButton::OpenPowerMonthPackage", i); }
void ProcessButtonShopPart::OpenPackageStore(std::string actionValue) {
  seams::Seam("ProcessButton::OpenPackageStore", seams::Quoted(actionValue));
}
void ProcessButtonShopPart::OpenGrowthPowerPackage(int32_t TabType, std::string actionValue) {
  seams::Seam("ProcessButton::OpenGrowthPowerPackage", TabType, seams::Quoted(actionValue));
}
void ProcessButtonShopPart::UpdateGrowthPowerPackage() { seams::Seam("ProcessButton::UpdateGrowthPowerPackage"); }
void ProcessButtonShopPart::OpenZeroPackage(std::string type) {
  seams::Seam("ProcessButton::OpenZeroPackage", seams::Quoted(type));
}
void ProcessButtonShopPart::SetZeroPackageDia() { seams::Seam("ProcessButton::SetZeroPackageDia"); }
void ProcessButtonShopPart::SetZeroPackageCash() { seams::Seam("ProcessButton::SetZeroPackageCash"); }
// The handler name "OpenAmericanoCouponPopup" likewise leads elsewhere, to
// ProcessButtonPackageStorePart.
void ProcessButtonShopPart::OpenAmericanoCouponPopup(bool bGetSReward) {
  seams::Seam("ProcessButton::OpenAmericanoCouponPopup", bGetSReward);
}
