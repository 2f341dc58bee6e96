#include "game/data/playerinfo.h"

#include <iterator>

#include "game/data/entry_spares.h"

void playerinfo::ClearForUserData() {
  Data_int.fill(0);
  Data_string.fill(std::string());
  // The user data that follows brings much the same records: it updates these entries in
  // place rather than making them again.
  entryspares::RetireMap(inventory_girl);
  entryspares::RetireMap(inventory_item);
  entryspares::RetireMap(inventory_item_arrival);
  inventory_item_arrivals = 0;
  entryspares::RetireMap(inventory_item2);
  entryspares::RetireMap(inventory_memory);
  postbox.clear();
  entryspares::RetireMap(inventory_illustration);
  entryspares::RetireMap(inventory_girlPrivateItem);
  entryspares::RetireMap(inventory_Accessory);
}

void playerinfo::NoteItemArrival(int32_t key) {
  // Keys mostly arrive past every held one (fresh unique indices, a list in key order): those
  // go on the end without a search.
  // The places of deleted items wait as spares for these.
  auto& places = inventory_item_arrival;
  if (places.empty() || std::prev(places.end())->first < key) {
    entryspares::AddEntry(places, places.end(), key)->second = inventory_item_arrivals++;
    return;
  }
  const auto at = places.lower_bound(key);
  if (at == places.end() || at->first != key) entryspares::AddEntry(places, at, key)->second = inventory_item_arrivals++;
}

bool playerinfo::CheckTutorial(int32_t index) const {
  const std::string& steps = Data_string[ST_characterdata_string::tutorialdata];
  if (index < 0 || static_cast<size_t>(index) >= steps.size()) return false;
  return steps[static_cast<size_t>(index)] == '0';
}

int64_t playerinfo::GetTotalCrystalCount() const {
  return Data_int[ST_characterdata_int::crystal] + Data_int[ST_characterdata_int::freeCrystal];
}
