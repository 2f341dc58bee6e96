// The inventory's record kinds: inventory sync, the inventory windows' refreshes and new marks,
// item upgrade, the dress room, exclusive items and the chaos cube.
// A new kind of this feature adds its row here (record_rows.h).
#include "game/items/items_kinds.h"
#include "game/items/game_manager_items_part.h"
#include "game/replies/record_rows.h"

using RecordPart = GameManagerItemsPart;

std::span<const RecordCaseEntry> replies::ItemsRecordKinds() {
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(characterdata_inventory_girl),
      GC_RECORD(characterdata_inventory_items),
      GC_RECORD(characterdata_inventory_items2),
      GC_RECORD(characterdata_inventory_memory),
      GC_RECORD(updateinvengirl),
      GC_RECORD(updateinvenitem),
      GC_RECORD(updateupgradeitem),
      GC_RECORD(updateinvenmemory),
      GC_RECORD(updateinvengoods),
      GC_RECORD_NOTHING(updateupgrade),
      GC_RECORD(updatepropertyreddot),
      GC_RECORD(update_closeselectwindow),
      GC_RECORD(setinvennew),
      GC_RECORD(characterdata_inventory_illustration),
      GC_RECORD(updateinven),
      GC_RECORD(updateinventitle),
      GC_RECORD(UpdateCostumeData),
      GC_RECORD(characterdata_inventory_girlPrivateItem),
      GC_RECORD(updateinvengirlPrivateItem),
      GC_RECORD(UpdateRefreshDressRoomInfo),
      GC_RECORD(characterdata_inventory_Accessory),
      GC_RECORD(UpdateSubChaosCube),
      GC_RECORD(updateCubereddot),
  };
  return kRows;
}
