/*
 * Answers questions about the player's girls by scanning the two girl maps and looking up each
 * girl's fixed data in the game tables by her id. Records are keyed by index and hold the id as
 * text, so most methods first turn an index into an id, or parse ids while they scan. The slot
 * methods add up player slots and VIP table values. Nothing here changes the player data.
 */
#include <algorithm>
#include <string>

#include "game/data/combat/list_text.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/field_lists.h"
#include "game/data/playerinfo.h"

using GDM = GameDataManager;
using Girl = GDM::somegirlTemplate_;
using combat_text::ParseInt;

namespace {

int32_t Int32Or0(std::string_view text) { return ParseInt(text).value_or(0); }

// An id that is not a number gives the empty group. The list counts can't accept it, because they
// drop empty names first.
std::string_view GroupOf(std::string_view girlId) {
  auto id = ParseInt(girlId);
  return id ? GDM::somegirlTemplate(*id, Girl::group) : std::string_view();
}

// Distinct girl ids (as texts) of records whose group is accepted.
template <class Map, class Accept>
int32_t DistinctGirls(const Map& records, Accept&& accept) {
  // Ids are compared as text and the group test comes first: accepted ids 12, 12 and 15 count as
  // 2.
  std::vector<std::string_view> seen;
  for (const auto& [key, record] : records) {
    std::string_view id = record[0];
    if (!accept(GroupOf(id))) continue;
    if (std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
  }
  return static_cast<int32_t>(seen.size());
}

template <class Map>
int32_t DistinctGirlsOfGroups(const Map& records, std::string_view groupsidString) {
  auto groups = combat_text::Split(groupsidString, ',');
  // An empty piece would accept girls without a group, so "3,,5" is cut down to 3 and 5, and an
  // empty list accepts nobody.
  std::erase(groups, std::string_view());
  return DistinctGirls(records, [&](std::string_view group) {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
  });
}

template <class Map>
bool HasGirlId(const Map& records, int32_t girlId) {
  // An id that does not parse compares unequal to every number, 0 included.
  return std::any_of(records.begin(), records.end(),
                     [&](const auto& entry) { return ParseInt(entry.second[0]) == girlId; });
}

}  // namespace

int32_t playerinfo::GetmemoryGirlID(int32_t index) const {
  auto it = inventory_memory.find(index);
  return it == inventory_memory.end() ? 0 : Int32Or0(it->second[ST_Inventory_memory::id]);
}

int32_t playerinfo::GetmemoryGirlIndex(int32_t id) const {
  // The map runs in key order, so of several copies of a girl the lowest index is returned.
  for (const auto& [index, record] : inventory_memory) {
    if (ParseInt(record[ST_Inventory_memory::id]) == id) return index;
  }
  return 0;
}

std::string playerinfo::GetGirlinfo(int32_t index, Girl inttype) const {
  // Without this test a missing index would become id 0 and be looked up in the table as a girl.
  if (!inventory_memory.contains(index)) return {};
  return std::string(GDM::somegirlTemplate(GetmemoryGirlID(index), inttype));
}

std::string playerinfo::GetmemoryGirlinfo(int32_t index, Girl inttype) const {
  // A missing index skips the translated name and gets its empty text from GetGirlinfo.
  if (inttype == Girl::name && inventory_memory.contains(index)) {
    return GDM::GetSomeGirlName(std::to_string(GetmemoryGirlID(index)));
  }
  return GetGirlinfo(index, inttype);
}

int64_t playerinfo::GirlTotalPoint(int32_t index) const {
  if (!inventory_memory.contains(index)) return 0;
  const int32_t id = GetmemoryGirlID(index);
  int64_t total = 0;
  for (Girl stat : {Girl::rich, Girl::manner, Girl::sexy}) {
    // A negative stat counts as 0 and takes nothing from the others: 30, -5 and 12 give 42.
    total += std::max<int64_t>(0, Int32Or0(GDM::somegirlTemplate(id, stat)));
  }
  return total;
}

int32_t playerinfo::getgirlcount(int32_t templateid) const {
  // Counts copies, not distinct girls: three records with the same id give 3.
  return static_cast<int32_t>(std::count_if(
      inventory_memory.begin(), inventory_memory.end(),
      [&](const auto& e) { return ParseInt(e.second[ST_Inventory_memory::id]) == templateid; }));
}

bool playerinfo::HaveGirl(int32_t girlId) const {
  // Id 0 stands for no girl, so it is refused even if a record holds "0".
  return girlId != 0 && HasGirlId(inventory_memory, girlId);
}

int32_t playerinfo::HaveGirl2(int32_t girlId) const {
  if (girlId == 0) return 0;
  // Owned is tested first, so a girl in both maps gives 1.
  if (HasGirlId(inventory_memory, girlId)) return 1;
  return HasGirlId(inventory_girl, girlId) ? 2 : 0;
}

int32_t playerinfo::getgirlcount_bygroup_unique(std::string_view groupid) const {
  return DistinctGirls(inventory_memory, [&](std::string_view group) { return group == groupid; });
}

int32_t playerinfo::GetGirlCountByGroupsUniqueInMemory(std::string_view groupsidString) const {
  return DistinctGirlsOfGroups(inventory_memory, groupsidString);
}

int32_t playerinfo::GetGirlCountByGroupsUniqueInInventory(std::string_view groupsidString) const {
  return DistinctGirlsOfGroups(inventory_girl, groupsidString);
}

bool playerinfo::IsGirlEquip(int32_t girlIndex) const {
  using S = ST_characterdata_int;
  for (S slot : {S::girlslot1, S::girlslot2, S::girlslot3}) {
    if (static_cast<int32_t>(Data_int[slot]) == girlIndex) return true;
  }
  return false;
}

int32_t playerinfo::GetUserVipAddSlot(vipAddSlotType type) const {
  const auto grade = static_cast<int32_t>(Data_int[ST_characterdata_int::vipTotalcrystallastgrade]);
  // Below grade 1 there is no bonus, and the VIP table is not read.
  if (grade < 1) return 0;
  using V = GDM::vipTemplate_;
  switch (type) {
    case vipAddSlotType::AddSlotInvenItem:
      return Int32Or0(GDM::vipTemplate(grade, V::AddInvenSlot));
    case vipAddSlotType::AddSlotMemoryGirl:
      return Int32Or0(GDM::vipTemplate(grade, V::AddMemorySlot));
    case vipAddSlotType::AddSlotInvenGirl:
      return Int32Or0(GDM::vipTemplate(grade, V::AddGirlInvenSlot));
  }
  return 0;
}

int32_t playerinfo::GetMaxGirlInvenSlot() const {
  // The limit for owned girls: the table's base, the VIP bonus and the player's added slots, so
  // 50, 10 and 5 give 65.
  return Int32Or0(GDM::systemdataTemplate(GDM::systemdataid::memoryGirlSlot,
                                          GDM::systemdataTemplate_::value1)) +
         GetUserVipAddSlot(vipAddSlotType::AddSlotMemoryGirl) +
         static_cast<int32_t>(Data_int[ST_characterdata_int::memoryGirlSlotAdd]);
}

bool playerinfo::IsCurrentInventoryGirlFull() const {
  // The limit for found girls has no table base, only the player's slot count and the VIP bonus.
  // With 100 and 20 the inventory is full from 120 entries on.
  const int64_t limit = static_cast<int32_t>(Data_int[ST_characterdata_int::invengirlslot]) +
                        GetUserVipAddSlot(vipAddSlotType::AddSlotInvenGirl);
  return static_cast<int64_t>(inventory_girl.size()) >= limit;
}

bool playerinfo::IsCurrentInventoryItemFull() const {
  const int64_t limit = static_cast<int32_t>(Data_int[ST_characterdata_int::invenitemslot]) +
                        GetUserVipAddSlot(vipAddSlotType::AddSlotInvenItem);
  return static_cast<int64_t>(inventory_item.size()) >= limit;
}
