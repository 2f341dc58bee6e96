// The inventory's and equipment's operations that are not built yet: each only writes a
// debug line naming itself.
#include <string>
#include "engine/core/log.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"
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
eng::Object* ProcessButtonItemsPart::Build_relation(std::string v) { return ui::BuildSeam("Build_relation", v); }
eng::Object* ProcessButtonItemsPart::Build_item(std::string v) { return ui::BuildSeam("Build_item", v); }
eng::Object* ProcessButtonItemsPart::Build_item2(std::string v) { return ui::BuildSeam("Build_item2", v); }
eng::Object* ProcessButtonItemsPart::Build_memorypieces(std::string v) { return ui::BuildSeam("Build_memorypieces", v); }
void ProcessButtonItemsPart::OpenChaosCube(int32_t bigtype, int32_t subtype, int32_t page, std::string actionvalue) {
  eng::log_debug("seam ProcessButton::OpenChaosCube({}, {}, {}, \"{}\")", bigtype, subtype, page, actionvalue);
}
void ProcessButtonItemsPart::UpdateSubChaosCube(std::string recipeIndex, std::string mainDate, std::string selectIndex,
                                                std::string open, std::string data, int32_t page) {
  eng::log_debug("seam ProcessButton::UpdateSubChaosCube(\"{}\", \"{}\", \"{}\", \"{}\", \"{}\", {})", recipeIndex,
                 mainDate, selectIndex, open, data, page);
}
