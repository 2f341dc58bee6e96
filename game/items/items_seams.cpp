// The inventory's and equipment's operations that are not built yet: each only writes a
// debug line naming itself.
#include <string>

#include "engine/core/log.h"
#include "game/items/process_button_items_part.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonItemsPart::ItemUpgradeSelect() { eng::log_debug("seam ProcessButton::ItemUpgradeSelect()"); }
eng::Routine ProcessButtonItemsPart::delaySendingDissolveFlagChange() {
  eng::log_debug("seam ProcessButton::delaySendingDissolveFlagChange()");
  co_return;
}
void ProcessButtonItemsPart::SendItemEvolutionAll() { eng::log_debug("seam ProcessButton::SendItemEvolutionAll()"); }
void ProcessButtonItemsPart::SendItemUpgradeEvolutionAll() {
  eng::log_debug("seam ProcessButton::SendItemUpgradeEvolutionAll()");
}
void ProcessButtonItemsPart::GoToAccessoryDisassemble() {
  eng::log_debug("seam ProcessButton::GoToAccessoryDisassemble()");
}
void ProcessButtonItemsPart::GoToAccessory() { eng::log_debug("seam ProcessButton::GoToAccessory()"); }
void ProcessButtonItemsPart::afterupgradeitem() { eng::log_debug("seam ProcessButton::afterupgradeitem()"); }
void ProcessButtonItemsPart::UpdateDressRoomPopup(int32_t girlIndex) {
  eng::log_debug("seam ProcessButton::UpdateDressRoomPopup({})", girlIndex);
}
void ProcessButtonItemsPart::UpdateGirlPrivateItemInven() {
  eng::log_debug("seam ProcessButton::UpdateGirlPrivateItemInven()");
}
void ProcessButtonItemsPart::SetDressRoomGirlUserInfo(int32_t selectCostumeID) {
  eng::log_debug("seam ProcessButton::SetDressRoomGirlUserInfo({})", selectCostumeID);
}
void ProcessButtonItemsPart::SetDressRoomShopSaleInfo() {
  eng::log_debug("seam ProcessButton::SetDressRoomShopSaleInfo()");
}
void ProcessButtonItemsPart::UpdateMainChaosCube(std::string stdBigType, std::string stdType, std::string stdUpdate,
                                                 bool onButtonClick, std::string value2, std::string value3,
                                                 std::string value4, std::string value5) {
  eng::log_debug("seam ProcessButton::UpdateMainChaosCube(\"{}\", \"{}\", \"{}\", {}, \"{}\", \"{}\", \"{}\", \"{}\")",
                 stdBigType, stdType, stdUpdate, onButtonClick, value2, value3, value4, value5);
}
void GameManagerItemsPart::AddMemoryGirlSlotCount() { eng::log_debug("seam GameManager::AddMemoryGirlSlotCount()"); }
void GameManagerItemsPart::AddInvenItemSlotCount() { eng::log_debug("seam GameManager::AddInvenItemSlotCount()"); }
void GameManagerItemsPart::UpdateMySlotGirlInfo() { eng::log_debug("seam GameManager::UpdateMySlotGirlInfo()"); }
void ProcessButtonItemsPart::GoToChaosChaosCube(int32_t recipe, int32_t kind) {
  eng::log_debug("seam ProcessButton::GoToChaosChaosCube({}, {})", recipe, kind);
}
void ProcessButtonItemsPart::OpenAccessoryDetailPopup(std::string accessoryID, int32_t level) {
  eng::log_debug("seam ProcessButton::OpenAccessoryDetailPopup(\"{}\", {})", accessoryID, level);
}
void ProcessButtonItemsPart::ShowInvenGirlFilter() { eng::log_debug("seam ProcessButton::ShowInvenGirlFilter()"); }
void ProcessButtonItemsPart::OpenChaosCube(int32_t bigtype, int32_t subtype, int32_t page, std::string actionvalue) {
  eng::log_debug("seam ProcessButton::OpenChaosCube({}, {}, {}, \"{}\")", bigtype, subtype, page, actionvalue);
}
void ProcessButtonItemsPart::UpdateSubChaosCube(std::string recipeIndex, std::string mainDate, std::string selectIndex,
                                                std::string open, std::string data, int32_t page) {
  eng::log_debug("seam ProcessButton::UpdateSubChaosCube(\"{}\", \"{}\", \"{}\", \"{}\", \"{}\", {})", recipeIndex,
                 mainDate, selectIndex, open, data, page);
}
