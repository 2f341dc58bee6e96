// The inventory's and equipment's operations that are not built yet: each only writes a
// debug line naming itself.
#include <string>

#include "game/items/process_button_items_part.h"
#include "game/net/game_manager.h"
#include "game/seams.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/ui_state_cases.h"

void ProcessButtonItemsPart::ChaosCubeMake(int32_t itemIndex) { seams::Seam("ProcessButton::ChaosCubeMake", itemIndex); }

void ProcessButtonItemsPart::GoToAccessoryDisassemble() {
  seams::Seam("ProcessButton::GoToAccessoryDisassemble");
}
void ProcessButtonItemsPart::UpdateDressRoomPopup(int32_t girlIndex) {
  seams::Seam("ProcessButton::UpdateDressRoomPopup", girlIndex);
}
void ProcessButtonItemsPart::UpdateGirlPrivateItemInven() {
  seams::Seam("ProcessButton::UpdateGirlPrivateItemInven");
}
void ProcessButtonItemsPart::SetDressRoomGirlUserInfo(int32_t selectCostumeID) {
  seams::Seam("ProcessButton::SetDressRoomGirlUserInfo", selectCostumeID);
}
void ProcessButtonItemsPart::SetDressRoomShopSaleInfo() {
  seams::Seam("ProcessButton::SetDressRoomShopSaleInfo");
}
void ProcessButtonItemsPart::UpdateMainChaosCube(std::string stdBigType, std::string stdType, std::string stdUpdate,
                                                 bool onButtonClick, std::string value2, std::string value3,
                                                 std::string value4, std::string value5) {
  seams::Seam("ProcessButton::UpdateMainChaosCube", seams::Quoted(stdBigType), seams::Quoted(stdType),
              seams::Quoted(stdUpdate), onButtonClick, seams::Quoted(value2), seams::Quoted(value3),
              seams::Quoted(value4), seams::Quoted(value5));
}
void ProcessButtonItemsPart::GoToChaosChaosCube(int32_t recipe, int32_t kind) {
  seams::Seam("ProcessButton::GoToChaosChaosCube", recipe, kind);
}
void ProcessButtonItemsPart::OpenChaosCube(int32_t bigtype, int32_t subtype, int32_t page, std::string actionvalue) {
  seams::Seam("ProcessButton::OpenChaosCube", bigtype, subtype, page, seams::Quoted(actionvalue));
}
void ProcessButtonItemsPart::UpdateSubChaosCube(std::string recipeIndex, std::string mainDate, std::string selectIndex,
                                                std::string open, std::string data, int32_t page) {
  seams::Seam("ProcessButton::UpdateSubChaosCube", seams::Quoted(recipeIndex), seams::Quoted(mainDate),
              seams::Quoted(selectIndex), seams::Quoted(open), seams::Quoted(data), page);
}
