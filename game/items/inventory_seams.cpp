// The item operations the inventory binds and the tabs not built yet: each only writes a
// debug line naming itself.
#include <string>

#include "game/items/game_manager_inventory_part.h"
#include "game/items/process_button_inventory_part.h"
#include "game/seams.h"

void ProcessButtonInventoryPart::ShowInvenItemFilter() { seams::Seam("ProcessButton::ShowInvenItemFilter"); }
void GameManagerInventoryPart::BuildMemoryTab(bool changeUI) { seams::Seam("GameManager::BuildMemoryTab", changeUI); }
void GameManagerInventoryPart::BuildTreasureTab() { seams::Seam("GameManager::BuildTreasureTab"); }
void GameManagerInventoryPart::BuildIllustrationTab() { seams::Seam("GameManager::BuildIllustrationTab"); }
void GameManagerInventoryPart::BuildTitleTab() { seams::Seam("GameManager::BuildTitleTab"); }
bool GameManagerInventoryPart::checkfriendshipmemoryredpoint(int32_t index) {
  seams::Seam("GameManager::checkfriendshipmemoryredpoint", index);
  return false;
}
