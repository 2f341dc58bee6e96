#include "game/data/playerinfo.h"

#include <iterator>

void playerinfo::ClearForUserData() {
  Data_int.fill(0);
  Data_string.fill(std::string());
  inventory_girl.clear();
  inventory_item.clear();
  inventory_item_arrival.clear();
  inventory_item_arrivals = 0;
  inventory_item2.clear();
  inventory_memory.clear();
  postbox.clear();
  inventory_illustration.clear();
  inventory_girlPrivateItem.clear();
  inventory_Accessory.clear();
}

void playerinfo::NoteItemArrival(int32_t key) {
  // Keys mostly arrive past every held one (fresh unique indices, a list in key order): those
  // go on the end without a search.
  if (inventory_item_arrival.empty() || std::prev(inventory_item_arrival.end())->first < key) {
    inventory_item_arrival.emplace_hint(inventory_item_arrival.end(), key, inventory_item_arrivals++);
    return;
  }
  if (inventory_item_arrival.try_emplace(key, inventory_item_arrivals).second) ++inventory_item_arrivals;
}

bool playerinfo::CheckTutorial(int32_t index) const {
  const std::string& steps = Data_string[ST_characterdata_string::tutorialdata];
  if (index < 0 || static_cast<size_t>(index) >= steps.size()) return false;
  return steps[static_cast<size_t>(index)] == '0';
}

int64_t playerinfo::GetTotalCrystalCount() const {
  return Data_int[ST_characterdata_int::crystal] + Data_int[ST_characterdata_int::freeCrystal];
}
