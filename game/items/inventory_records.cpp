// Inventory record sync: one record per inventory entry that the server created, changed
// or removed. These kinds change the maps of `playerinfo` only; the refresh kinds that the
// server sends after them redraw the screens.
#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/data/entry_spares.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/process_button_accessory_locks_part.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_cases.h"
#include "game/replies/record_reader.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_redpoint_part.h"

namespace {

// `playerinfo::inven_actiontype`.
enum class InvenAction : int32_t { add = 1, update = 2, del = 3 };

// Where the previous record of a body left an inventory: the entry after the one it
// touched, every entry before which has a key of at most `below`. The server sends a run of
// records of one inventory in key order, so the next record's key is mostly found there
// without a search. Nothing but the record loop runs between two records of a body, so the
// place stays valid while they follow each other.
template <class Record>
struct RunCursor {
  const std::map<int32_t, Record>* map = nullptr;
  uint64_t body = 0;
  int32_t index = 0;
  int32_t below = 0;
  typename std::map<int32_t, Record>::iterator next{};
};

template <class Record>
RunCursor<Record>& CursorOf() {
  static RunCursor<Record> cursor;
  return cursor;
}

// `next` follows every entry of a key up to `key` (the key the record touched or looked for).
template <class Record>
void Leave(const DataRecord& record, std::map<int32_t, Record>& map, int32_t key,
           typename std::map<int32_t, Record>::iterator next) {
  CursorOf<Record>() = {&map, record.body, record.index, key, next};
}

// The first entry at or after `key` from the previous record's place, when this record
// follows it on the same inventory and the key belongs there; false when it does not.
// Inlined: it is a few compares on every inventory record.
template <class Record>
[[gnu::always_inline]] inline bool CursorPlace(const DataRecord& record, std::map<int32_t, Record>& map, int32_t key,
                 typename std::map<int32_t, Record>::iterator& at) {
  const RunCursor<Record>& cursor = CursorOf<Record>();
  if (record.body == 0 || cursor.body != record.body || cursor.index + 1 != record.index || cursor.map != &map) {
    return false;
  }
  at = cursor.next;
  return cursor.below < key && (at == map.end() || key <= at->first);
}

// The first entry at or after `key`: from the previous record's place where it serves, else
// by a search.
template <class Record>
typename std::map<int32_t, Record>::iterator LowerBound(const DataRecord& record, std::map<int32_t, Record>& map,
                                                        int32_t key) {
  typename std::map<int32_t, Record>::iterator at;
  return CursorPlace(record, map, key, at) ? at : map.lower_bound(key);
}

// The entry an add or update of `key` writes: an update never adds (null when the key is
// missing); an add under a key that is present replaces that entry, with a log line.
template <class Record>
Record* Entry(const DataRecord& record, std::map<int32_t, Record>& map, int32_t key, bool update) {
  using Map = std::map<int32_t, Record>;
  const auto add = [&](typename Map::iterator hint) {
    const typename Map::iterator made = entryspares::AddEntry(map, hint, key);
    // The hint is right, so the new entry sits just before it: no step from a last entry
    // to the end, which climbs the tree.
    Leave(record, map, key, hint);
    return &made->second;
  };
  // A run of records finds its place where the one before left it. New entries mostly bring
  // keys past every held one (fresh unique indices): those go on the end without a search.
  typename Map::iterator at;
  if (!CursorPlace(record, map, key, at)) {
    if (map.empty() || std::prev(map.end())->first < key) {
      Leave(record, map, key, map.end());
      return update ? nullptr : add(map.end());
    }
    at = map.lower_bound(key);
  }
  if (at != map.end() && at->first == key) {
    if (!update) {
      eng::log_info("reply record {} ({}): key {} is present already; the new record replaces it", record.index,
                    replies::NameOfKind(record.kind), key);
    }
    Leave(record, map, key, std::next(at));
    return &at->second;
  }
  Leave(record, map, key, at);
  return update ? nullptr : add(at);
}

// An update or delete of an entry the player does not hold changes nothing; the server and
// the client disagree, which the log says.
void MissingKey(const DataRecord& record, std::string_view action, int32_t key) {
  eng::log_warning("reply record {} ({}): {} of key {}, which the player does not hold; ignored", record.index,
                   replies::NameOfKind(record.kind), action, key);
}

// What an inventory does after its map took an add or a delete: nothing by default. A follow-up
// may also vet a record held in one text before its entry is written (`Accepts`, given the
// record's cut fields): a record it refuses, which it names, changes nothing.
struct NoFollowUp {
  void Added(int32_t) const {}
  void Deleted(int32_t) const {}
};

// Applies one add, update or delete to `map`. The map is touched only once the whole record
// and its key have been read, so a failing record changes nothing. An add under a key that
// is present replaces the entry (with a log line) rather than failing the reply; an update
// never adds. `then` hears the key of every add and delete that was applied (a delete of a
// key not held too), so a caller need not read the record again.
template <class Record, class FollowUp = NoFollowUp>
RecordResult SyncInventory(const DataRecord& record, std::map<int32_t, Record>& map, std::size_t keyField,
                           const FollowUp& then = {}) {
  // Out-parameter readers: a returned optional costs a stall on every record.
  int32_t action = 0;
  if (!codec::ParseInt32(record.ST, action)) return replies::NotANumber("the inventory action", record.ST);
  switch (static_cast<InvenAction>(action)) {
    case InvenAction::del: {
      int32_t key = 0;
      if (!codec::ParseInt32(record.Data, key)) return replies::NotANumber("the inventory key", record.Data);
      const auto at = LowerBound(record, map, key);
      const bool held = at != map.end() && at->first == key;
      if (!held) MissingKey(record, "delete", key);
      // A deleted entry is kept for the adds that follow (an upgrade deletes its materials and
      // adds what it made; a reply often re-sends what it removed).
      Leave(record, map, key, held ? entryspares::RetireEntry(map, at) : at);
      then.Deleted(key);
      return {};
    }
    case InvenAction::add:
    case InvenAction::update: {
      std::string why;
      const bool update = action == static_cast<int32_t>(InvenAction::update);
      // Writes the record read under `key` into its entry with `fill`.
      const auto put = [&](int32_t key, const auto& fill) {
        Record* into = Entry(record, map, key, update);
        if (into == nullptr) {
          MissingKey(record, "update", key);
          return;
        }
        fill(*into);
        if (!update) then.Added(key);
      };
      if constexpr (requires { typename Record::Cut; }) {
        // A record held in one text is cut into its field offsets and taken in one copy.
        typename Record::Cut cut;
        int32_t key = 0;
        if (!replies::CutKeyedText<Record>(record.Data, keyField, cut, key, why)) {
          return RecordResult::Fail(std::move(why));
        }
        if constexpr (requires { then.Accepts(cut); }) {
          if (!then.Accepts(cut)) return {};
        }
        put(key, [&cut](Record& into) { into.assign(cut); });
      } else if constexpr (std::is_same_v<typename Record::value_type, std::string>) {
        // A text record cannot fail once cut, so it is written straight into its entry.
        constexpr std::size_t kWidth = replies::RecordWidth(static_cast<const Record*>(nullptr));
        std::array<replies::PartView, kWidth> parts;
        int32_t key = 0;
        if (!replies::CutKeyedParts(record.Data, keyField, parts, key, why)) return RecordResult::Fail(std::move(why));
        put(key, [&parts](Record& into) { replies::FillTextRecord(parts, into); });
      } else {
        std::optional<replies::KeyedRecord<Record>> read =
            replies::ReadKeyedRecord<Record>(record.Data, keyField, why);
        if (!read) return RecordResult::Fail(std::move(why));
        put(read->key, [&read](Record& into) { into = read->record; });
      }
      return {};
    }
  }
  return {};
}

}  // namespace

RecordResult GameManagerItemsPart::Record_characterdata_inventory_girl(const DataRecord& record) {
  return SyncInventory(record, Player(ControllerOf(*this)).inventory_girl, 1);
}

RecordResult GameManagerItemsPart::Record_characterdata_inventory_items(const DataRecord& record) {
  // The item list meets the items in the order they arrived: an add takes the next place
  // (a replaced entry keeps its own), a delete gives its place up.
  // A run of deletes finds each place where the one before left the places, as the items do.
  struct Arrivals {
    const DataRecord& record;
    playerinfo& player;
    void Added(int32_t key) const { player.NoteItemArrival(key); }
    void Deleted(int32_t key) const {
      auto& places = player.inventory_item_arrival;
      const auto at = LowerBound(record, places, key);
      const bool held = at != places.end() && at->first == key;
      Leave(record, places, key, held ? entryspares::RetireEntry(places, at) : at);
    }
  };
  playerinfo& player = Player(ControllerOf(*this));
  return SyncInventory(record, player.inventory_item, 1, Arrivals{record, player});
}

RecordResult GameManagerItemsPart::Record_characterdata_inventory_items2(const DataRecord& record) {
  return SyncInventory(record, Player(ControllerOf(*this)).inventory_item2, 1);
}

RecordResult GameManagerItemsPart::Record_characterdata_inventory_memory(const DataRecord& record) {
  // An owned girl whose girl id is no number has no template row: every list that shows her
  // would leave her out without a word. Such a record is named and dropped, and the girl held
  // under its key keeps her record.
  struct OwnedGirls : NoFollowUp {
    const DataRecord& record;
    bool Accepts(const ::playerinfo::MemoryRecord::Cut& cut) const {
      const std::string_view id = cut.field(Idx(::playerinfo::ST_Inventory_memory::id));
      int32_t read = 0;
      if (codec::ParseInt32(id, read)) return true;
      replies::Damaged(record,
                       fmt::format("the girl id \"{}\" is not a number; the record is dropped", id.substr(0, 40)));
      return false;
    }
  };
  return SyncInventory(record, Player(ControllerOf(*this)).inventory_memory, 1, OwnedGirls{{}, record});
}

RecordResult GameManagerItemsPart::Record_characterdata_inventory_illustration(const DataRecord& record) {
  return SyncInventory(record, Player(ControllerOf(*this)).inventory_illustration, 1);
}

RecordResult GameManagerItemsPart::Record_characterdata_inventory_girlPrivateItem(const DataRecord& record) {
  return SyncInventory(record, Player(ControllerOf(*this)).inventory_girlPrivateItem, 1);
}

RecordResult GameManagerItemsPart::Record_characterdata_inventory_Accessory(const DataRecord& record) {
  RecordResult result = SyncInventory(record, Player(ControllerOf(*this)).inventory_Accessory, 0);
  auto* accessories = LivePart<ProcessButtonAccessoryLocksPart>();
  if (accessories != nullptr && accessories->RedrawAccessoryLocks()) {
    // The redraw ran screen code: the next record searches afresh.
    CursorOf<::playerinfo::AccessoryRecord>().body = 0;
  }
  return result;
}
