#include "accessory_fixture.h"

#include "game/items/game_manager_items_part.h"
#include "game/net/game_manager_fwd.h"

namespace accessory_test {

void AccessoryStage::SetUp() {
  NoScreenStage::SetUp();
  Fill(GDM::systemdataTemplate, {{static_cast<int32_t>(Sys::EquipAccessoryCount), "143,EquipAccessoryCount,6,0,0,0,0"},
                                 {static_cast<int32_t>(Sys::AccessorySlotOpen), "144,AccessorySlotOpen,700,900,0,0,0"},
                                 {static_cast<int32_t>(Sys::AccessorySlotMax), "146,AccessorySlotMax,200,0,0,0,0"}});
  Templates({{5, "5", 4, 1}, {11, "11", 3, 2}, {12, "12", 5, 1}, {13, "13", 5, 3}, {201, "501", 5, 2}});
  for (const char* key : {"PB_TEXT_ACCESSORY_SLOT_OPEN_DESC|slot {0} for {1}"}) SetText(key);
  Player(game()).inventory_memory.clear();
  Player(game()).inventory_Accessory.clear();
  Girl(kGirl, "0");
  Girl(kOtherGirl, "0");
  PartOf<GameManagerItemsPart>(game()).MemoryData = {{"2", std::to_string(kGirl)}, {"1", std::to_string(kOtherGirl)}};
  PartOf<ProcessButtonItemsPart>(ui()).g_iSelectGirlIndex = 0;
}

}  // namespace accessory_test
