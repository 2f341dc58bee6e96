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
void ProcessButtonShopPart::buyitem(int32_t buytype, std::string itemid) {
  eng::log_debug("seam ProcessButton::buyitem({}, \"{}\")", buytype, itemid);
}
