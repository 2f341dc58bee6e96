// The item operations the inventory binds whose screens are not built yet: each only writes a
// debug line naming itself.
#include <string>

#include "game/items/game_manager_inventory_part.h"
#include "game/items/process_button_inventory_part.h"
#include "game/seams.h"

void ProcessButtonInventoryPart::OpenItemDetailPopup_Lv(std::string itemID, int32_t level) {
  seams::Seam("ProcessButton::OpenItemDetailPopup_Lv", seams::Quoted(itemID), level);
}
void ProcessButtonInventoryPart::click_relation_choiemaingirl(eng::ui::ObjectRef obj, int32_t index, int32_t type) {
  seams::Seam("ProcessButton::click_relation_choiemaingirl", obj.get() != nullptr, index, type);
}
