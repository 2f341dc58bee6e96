// The inventory's refresh records: after the inventory records of a reply, these redraw the
// inventory windows' tabs and counts, the item upgrade, the dress room, the exclusive-item
// inventory and the chaos cube's dots, mark new entries, and close the dark-stone choice.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/girls/game_manager_girl_list_part.h"
#include "game/items/game_manager_found_girl_list_part.h"
#include "game/items/game_manager_inventory_dots_part.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/item_choices.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/items/process_button_dress_room_part.h"
#include "game/items/process_button_item_upgrade_base_part.h"
#include "game/items/process_button_private_item_part.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace {

// The inventory window's own tab numbers that these kinds pass on.
constexpr int32_t kInvenItems = 1;
// Only the tabs that a record kind fixes by itself are named here; updateinven takes its tab
// number from the record instead.
constexpr int32_t kInvenMemory = 2;
constexpr int32_t kInvenGoods = 3;
constexpr int32_t kInvenTitles = 5;

// Kind 101: marks an inventory entry as new by its index text, once.
enum class NewMark : int32_t { firstTimeGirl = 2, evolvedGirl = 3, item = 4 };

}  // namespace

// Needs nothing from the record: the list is rebuilt from data already held, so the inventory
// records of the same reply have to be applied before this one.
RecordResult GameManagerItemsPart::Record_updateinvengirl(const DataRecord& /*record*/) {
  PartOf<GameManagerFoundGirlListPart>(*this).UpdateInvenGirl(0);  // no screen change
  return {};
}

RecordResult GameManagerItemsPart::Record_updateinvenitem(const DataRecord& /*record*/) {
  PartOf<GameManagerInventoryPart>(*this).UpdateInvenitem(kInvenItems, 0);
  return {};
}

// Runs the upgrade window's follow-up only when three things hold in turn: a controller exists,
// the upgrade screen is open, and the item being upgraded is still in the player's inventory. A
// missing controller or closed screen ends the record quietly with an empty result.
RecordResult GameManagerItemsPart::Record_updateupgradeitem(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  // The null test must stay first, because the second operand dereferences ui to reach the screen
  // field.
  if (ui == nullptr || replies::OpenScreen(record, PartOf<ProcessButtonScreensPart>(*ui).itemupgradeobj,
                                           "the item-upgrade screen") == nullptr)
    return {};
  // The item may have left the inventory since the window opened, so its index is looked up again
  // before afterupgradeitem works with it.
  if (!replies::Require(
          record,
          Player(ControllerOf(*this))
              .inventory_item.contains(PartOf<ProcessButtonItemUpgradeBasePart>(*ui).itemupgradeOrgItemIndex),
          "the upgraded item")) {
    return {};
  }
  PartOf<ProcessButtonItemUpgradeBasePart>(*ui).afterupgradeitem();
  return {};
}

// ST selects between two jobs. Empty text redraws the memory tab; a number names a player slot
// kind, and the matching slot count is raised without a redraw from here. Text that is neither
// empty nor a number is reported as an error.
RecordResult GameManagerItemsPart::Record_updateinvenmemory(const DataRecord& record) {
  GameManager& game = ControllerOf(*this);
  if (record.ST.empty()) {
    PartOf<GameManagerInventoryPart>(game).UpdateInvenitem(kInvenMemory, 0);
    return {};
  }
  const std::optional<int32_t> slot = net::ReadInt32(record.ST);
  if (!slot) return replies::NotANumber("the slot index", record.ST);
  // Only these two slot kinds have a count to raise; any other number falls through and the record
  // still succeeds.
  if (*slot == Idx(PlayerSlotKinds::ST_characterdata_int::memoryGirlSlotAdd)) {
    PartOf<GameManagerItemsPart>(game).AddMemoryGirlSlotCount();
  } else if (*slot == Idx(PlayerSlotKinds::ST_characterdata_int::invenitemslot)) {
    PartOf<GameManagerItemsPart>(game).AddInvenItemSlotCount();
  }
  return {};
}

RecordResult GameManagerItemsPart::Record_updateinvengoods(const DataRecord& /*record*/) {
  PartOf<GameManagerInventoryPart>(*this).UpdateInvenitem(kInvenGoods, 0);
  return {};
}

RecordResult GameManagerItemsPart::Record_updatepropertyreddot(const DataRecord& /*record*/) {
  PartOf<GameManagerInventoryDotsPart>(*this).checkpropertydot();
  return {};
}

// ST carries the mark kind and Data the inventory index. Each known kind stores the index as the
// latest one and adds the entry to its own map. For example, ST "4" with Data "12" sets
// updateinvenitemlastindex to 12 and adds "12" to CheckNewItem.
RecordResult GameManagerItemsPart::Record_setinvennew(const DataRecord& record) {
  // Both fields are read first, whatever the mark.
  const std::optional<int32_t> mark = net::ReadInt32(record.ST);
  if (!mark) return replies::NotANumber("the mark kind", record.ST);
  // Read before the switch so that a bad index leaves both the last index and the map untouched.
  const std::optional<int32_t> index = net::ReadInt32(record.Data);
  if (!index) return replies::NotANumber("the inventory index", record.Data);
  GameManagerItemsPart& game = PartOf<GameManagerItemsPart>(*this);
  // Keyed by the text as received: "012" and "12" are two entries.
  const std::string key(record.Data);
  // The enum has a fixed underlying type, so casting any int32_t is well defined; a value with no
  // case changes nothing and still returns success.
  switch (static_cast<NewMark>(*mark)) {
    case NewMark::item:
      game.updateinvenitemlastindex = *index;
      // try_emplace leaves an existing key alone, so a repeated record does not overwrite the flag
      // stored for it, while the last index above is updated each time.
      game.CheckNewItem.try_emplace(key, true);
      break;
    case NewMark::evolvedGirl:
      game.lastevolutiongirlindex = *index;
      game.CheckNewGirl.try_emplace(key, true);
      break;
    case NewMark::firstTimeGirl:
      PartOf<GameManagerGirlListPart>(*this).getmemoryfirsttime = *index;
      // This map holds text rather than a bool, hence the "new" value.
      PartOf<GameManagerGirlListPart>(*this).CheckNewGirlFirsttime.try_emplace(key, "new");
      break;
  }
  return {};
}

// The number in ST goes to UpdateInvenitem as it is, with no range check here, so the tab numbers
// must agree with those used by the fixed kinds above.
RecordResult GameManagerItemsPart::Record_updateinven(const DataRecord& record) {
  const std::optional<int32_t> state = net::ReadInt32(record.ST);
  if (!state) return replies::NotANumber("the inventory state", record.ST);
  PartOf<GameManagerInventoryPart>(*this).UpdateInvenitem(*state, 0);
  return {};
}

RecordResult GameManagerItemsPart::Record_updateinventitle(const DataRecord& /*record*/) {
  PartOf<GameManagerInventoryPart>(*this).UpdateInvenitem(kInvenTitles, 0);
  return {};
}

// The girl index comes from Data, not ST, and is parsed before the popup is touched.
RecordResult GameManagerItemsPart::Record_UpdateCostumeData(const DataRecord& record) {
  const std::optional<int32_t> girl = net::ReadInt32(record.Data);
  if (!girl) return replies::NotANumber("the girl index", record.Data);
  return replies::Call(record, &ProcessButtonDressRoomPart::UpdateDressRoomPopup, *girl);
}

RecordResult GameManagerItemsPart::Record_updateinvengirlPrivateItem(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  // A closed window is left alone; the result is empty either way, so the sender cannot tell
  // whether a redraw took place.
  if (ui != nullptr && replies::OpenScreen(record, PartOf<ProcessButtonPrivateItemPart>(*ui).girlPrivateItemInven,
                                           "the exclusive-item inventory")) {
    PartOf<ProcessButtonPrivateItemPart>(*ui).UpdateGirlPrivateItemInven();
  }
  return {};
}

// Refreshes the dress room for the costume remembered in sendCostumeID, then forgets it.
RecordResult GameManagerItemsPart::Record_UpdateRefreshDressRoomInfo(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  PartOf<ProcessButtonDressRoomPart>(*ui).SetDressRoomGirlUserInfo(
      PartOf<ProcessButtonDressRoomPart>(*ui).sendCostumeID);
  PartOf<ProcessButtonDressRoomPart>(*ui).SetDressRoomShopSaleInfo();
  // Cleared last, because SetDressRoomGirlUserInfo above still reads it; zeroing it earlier would
  // refresh for costume 0.
  PartOf<ProcessButtonDressRoomPart>(*ui).sendCostumeID = 0;
  return {};
}

// Splits ST at '#' and hands the first three parts to the chaos-cube window as its fifth to
// seventh arguments. With "1#0#1" these are "1", "0" and "1"; a fourth part would be ignored, and
// "1#0" is refused as too short.
RecordResult GameManagerItemsPart::Record_updateCubereddot(const DataRecord& record) {
  const std::vector<std::string_view> parts = net::SplitView(record.ST, '#');
  if (parts.size() < 3) return replies::TooFewParts("ST", parts.size(), 3);
  return replies::Call(record, &ProcessButtonChaosCubePart::UpdateMainChaosCube, "", "", "", false,
                       std::string(parts[0]), std::string(parts[1]), std::string(parts[2]), "");
}

RecordResult GameManagerItemsPart::Record_update_closeselectwindow(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  // The box may already be gone, in which case get() yields null and nothing is destroyed.
  // Destruction goes through the box's own world.
  if (eng::Object* box = item_choices::select_item_dark(*ui).get()) box->world().destroy(*box);
  return {};
}
