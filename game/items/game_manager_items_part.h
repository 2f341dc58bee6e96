#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

namespace eng {
class Object;
}

class GameManagerItemsPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerItemsPart> = true;

// The inventory part of the game stage's controller: the inventory windows' lists, filters
// and new marks (the goods tabs' lists are `GameManagerGoodsTabsPart`, the relation screen's
// `GameManagerFoundGirlListPart`).
class GameManagerItemsPart {
 public:
  // Sorted key-value lists of the inventory windows.
  using KeyValueList = std::vector<std::pair<std::string, std::string>>;

  bool checkedAll = false;
  int32_t updateinvenitemlastindex = 0;
  int32_t lastevolutiongirlindex = 0;
  int32_t IItemChageUI = 0;
  int32_t ItemState = 0;
  KeyValueList ItemData;
  // New girls and items by id; true while new.
  std::map<std::string, bool> CheckNewGirl, CheckNewItem;
  std::vector<int32_t> oldItemSlot, oldGirlSlot;
  int32_t LastInvenState = 0;

  // The slot counts of the owned-girl and item windows.
  void AddMemoryGirlSlotCount();
  void AddInvenItemSlotCount();
  // Refreshes the girls of the player's slots.
  void UpdateMySlotGirlInfo();
  // `iCheck` 2 toggles the object's own shown state; any other value shows it when not 0
  // and hides it when 0. A missing object is left alone.
  void VisibleOnOff(eng::Object* object, int32_t iCheck);

  // The reply records of inventory sync, the inventory windows' refreshes and new marks,
  // item upgrade, the dress room, exclusive items and the chaos cube, routed here by
  // `GameManager::ReceiveDataST` (items_record_kinds.cpp).
  RecordResult Record_characterdata_inventory_girl(const DataRecord& record);  // 2
  RecordResult Record_characterdata_inventory_items(const DataRecord& record);  // 3
  RecordResult Record_characterdata_inventory_items2(const DataRecord& record);  // 4
  RecordResult Record_characterdata_inventory_memory(const DataRecord& record);  // 5
  RecordResult Record_updateinvengirl(const DataRecord& record);  // 12
  RecordResult Record_updateinvenitem(const DataRecord& record);  // 13
  RecordResult Record_updateupgradeitem(const DataRecord& record);  // 14
  RecordResult Record_updateinvenmemory(const DataRecord& record);  // 15
  RecordResult Record_updateinvengoods(const DataRecord& record);  // 16
  RecordResult Record_updatepropertyreddot(const DataRecord& record);  // 35
  RecordResult Record_update_closeselectwindow(const DataRecord& record);  // 61
  RecordResult Record_setinvennew(const DataRecord& record);  // 101
  RecordResult Record_characterdata_inventory_illustration(const DataRecord& record);  // 152
  RecordResult Record_updateinven(const DataRecord& record);  // 153
  RecordResult Record_updateinventitle(const DataRecord& record);  // 171
  RecordResult Record_UpdateCostumeData(const DataRecord& record);  // 190
  RecordResult Record_characterdata_inventory_girlPrivateItem(const DataRecord& record);  // 204
  RecordResult Record_updateinvengirlPrivateItem(const DataRecord& record);  // 206
  RecordResult Record_UpdateRefreshDressRoomInfo(const DataRecord& record);  // 228
  RecordResult Record_characterdata_inventory_Accessory(const DataRecord& record);  // 238
  RecordResult Record_UpdateSubChaosCube(const DataRecord& record);  // 260
  RecordResult Record_updateCubereddot(const DataRecord& record);  // 269
};
