/*
 * Decides which items can be upgraded, dissolved, evolved or disassembled, and builds the id lists
 * that the requests carry. Everything is worked out from the player's inventory and the game data
 * tables, and the player is only read. For upgrades, BaseOf takes a snapshot of the target item,
 * and the material functions compare other items and goods with it. For disassembly,
 * Disassemblable is the common gate, and the tab, cost and stone rules build on it.
 */
#include "game/items/item_growth_rules.h"

#include <algorithm>
#include <utility>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"

namespace item_growth {

namespace {

using GDM = GameDataManager;
using Item = GDM::itemTemplate_;
using Rec = playerinfo::ST_Inventory_items;
using Int = playerinfo::ST_characterdata_int;
using Sys = GDM::systemdataTemplate_;
using G = playerinfo::goodsType;

constexpr int32_t kAwakenStone = static_cast<int32_t>(G::AwakenStone);
constexpr int32_t kExArousal = static_cast<int32_t>(G::exArousalPiece);

int64_t SystemValue(GDM::systemdataid row, Sys column) {
  return net::Int64Or(GDM::systemdataTemplate(row, column), 0);
}

}  // namespace

// Copies grade and bigtype into strings, so the snapshot does not depend on the table's views. A
// missing item or an id below 1 returns with found unset, which callers must test before using the
// rest.
Base BaseOf(const playerinfo& player, int32_t unique) {
  Base base;
  const auto found = player.inventory_item.find(unique);
  if (found == player.inventory_item.end() || found->second[Rec::id] < 1) return base;
  base.found = true;
  base.unique = unique;
  base.id = found->second[Rec::id];
  base.level = found->second[Rec::level];
  base.grade = std::string(GDM::itemTemplate(base.id, Item::grade));
  base.bigtype = std::string(GDM::itemTemplate(base.id, Item::bigtype));
  return base;
}

// A material must be another item, unlocked, unworn, and of the base's grade and bigtype.
bool Offered(const playerinfo& player, const Base& base, int32_t unique) {
  const auto found = player.inventory_item.find(unique);
  if (!base.found || found == player.inventory_item.end() || unique == base.unique) return false;
  const playerinfo::ItemRecord& item = found->second;
  if (item[Rec::Lock] == 1 || item[Rec::invenslot] > 0) return false;
  const int32_t id = item[Rec::id];
  if (GDM::itemTemplate(id, Item::grade) != base.grade || GDM::itemTemplate(id, Item::bigtype) != base.bigtype) {
    return false;
  }
  // Bigtypes 4 and 16 accept only copies of the same item. Bigtype 3 and the others from 5 up
  // accept no items at all, which leaves 1 and 2 free to mix ids.
  if (base.bigtype == "4" || base.bigtype == "16") {
    if (id != base.id) return false;
  } else if (base.bigtype == "3" || net::Int32Or(base.bigtype, 0) >= 5) {
    return false;
  }
  // A base for which special() holds takes only level 5 items; others take only level 1 or below.
  return base.special() ? item[Rec::level] == 5 : item[Rec::level] <= 1;
}

// Goods stand in for items at grade 7 only. Bigtypes 4 and 16 get none, since they need copies of
// themselves, while bigtype 3, which Offered refuses all items, relies on goods alone.
int32_t OfferedGoods(const Base& base) {
  if (base.grade != "7") return 0;
  const int32_t big = net::Int32Or(base.bigtype, 0);
  if (big >= 5 && base.bigtype != "16") return kExArousal;
  if (big < 5 && base.bigtype != "4") return kAwakenStone;
  return 0;
}

int64_t GoodsKeyBase(int32_t goods) {
  if (goods == kAwakenStone) return kAwakenStoneBase;
  if (goods == kExArousal) return kExArousalBase;
  return 0;
}

// The reverse of GoodsKeyBase: keys up to kMaxItemKey are inventory items and give 0, and the
// ranges above belong to the goods.
int32_t GoodsOfKey(int64_t key) {
  if (key <= kMaxItemKey) return 0;
  return key < kExArousalFrom ? kAwakenStone : kExArousal;
}

int64_t OwnedGoods(const playerinfo& player, int32_t goods) {
  if (goods == kAwakenStone) return player.Data_int[Int::AwakenStone];
  if (goods == kExArousal) return player.Data_int[Int::exArousalPiece];
  return 0;
}

std::vector<int64_t> OfferedMaterials(const playerinfo& player, const Base& base) {
  std::vector<int64_t> keys;
  for (const auto& [unique, item] : player.inventory_item) {
    if (Offered(player, base, unique)) keys.push_back(unique);
  }
  const int32_t goods = OfferedGoods(base);
  const int64_t owned = OwnedGoods(player, goods);
  // Each owned piece gets a key of its own, so pieces can be picked singly beside items: three
  // owned give the base key, base + 1 and base + 2.
  for (int64_t j = 0; goods != 0 && j < owned; ++j) keys.push_back(GoodsKeyBase(goods) + j);
  return keys;
}

int64_t MaterialPrice(const Base& base) {
  using Id = GDM::systemdataid;
  if (base.grade == "4") return SystemValue(Id::upgradeitemprice, Sys::value1);
  if (base.grade == "5") return SystemValue(Id::upgradeitemprice, Sys::value2);
  if (base.grade == "6") {
    // A grade 6 item at level 5 is priced from the evolution row instead of the upgrade row.
    // Grades outside 4 to 7 cost 0.
    return base.level == 5 ? SystemValue(Id::evolutionitem, Sys::value3) : SystemValue(Id::upgradeitemprice, Sys::value3);
  }
  if (base.grade == "7") return SystemValue(Id::upgradeitemprice, Sys::value4);
  return 0;
}

// Base, number of materials, then the keys: base 7 with 12 and 15 gives "7,2,12,15", and no
// materials gives "7,0".
std::string UpgradeRequest(int32_t baseUnique, const std::vector<int64_t>& keys) {
  std::string data = std::to_string(baseUnique) + "," + std::to_string(keys.size());
  for (const int64_t key : keys) data += "," + std::to_string(key);
  return data;
}

}  // namespace item_growth

namespace item_growth {

// Writes refusal only when it returns false.
bool CanDissolve(const playerinfo& player, int32_t unique, std::string& refusal) {
  const auto found = player.inventory_item.find(unique);
  if (found == player.inventory_item.end()) {
    refusal = "SVR_TEXT_0323";
    return false;
  }
  const playerinfo::ItemRecord& item = found->second;
  if (item[Rec::Lock] >= 1) {
    refusal = "SVR_TEXT_ISLOCKITEM";
    return false;
  }
  const int32_t id = item[Rec::id];
  const std::string_view bigtype = GDM::itemTemplate(id, Item::bigtype);
  // Holds back grade 7 items of bigtype 5 or more at level 1, apart from ids 160 to 162: id 163 is
  // refused at level 1 but passes this test at level 2.
  const bool keptAwake = item[Rec::level] == 1 && GDM::itemTemplate(id, Item::grade) == "7" && (id < 160 || id > 162) &&
                         net::Int32Or(bigtype, 0) >= 5;
  // A worn item would leave its slot empty behind the player's back.
  if (keptAwake || bigtype == "16" || item[Rec::invenslot] > 0) {
    refusal = "SVR_TEXT_0323";
    return false;
  }
  return true;
}

bool DissolveAsksTwice(const playerinfo& player, int32_t unique) {
  const auto found = player.inventory_item.find(unique);
  if (found == player.inventory_item.end()) return false;
  const std::string_view bigtype = GDM::itemTemplate(found->second[Rec::id], Item::bigtype);
  // True for bigtype 4 at any level, and for anything above bigtype 2 at level 1.
  return (found->second[Rec::level] == 1 && net::Int32Or(bigtype, 0) > 2) || bigtype == "4";
}

// Takes the first ten fitting items in inventory order: exactly level 5, grade 4 or 5, neither
// locked nor worn.
std::string EvolveAllList(const playerinfo& player) {
  std::string list;
  int32_t taken = 0;
  for (const auto& [unique, item] : player.inventory_item) {
    if (taken == 10) break;
    if (item[Rec::id] < 1 || item[Rec::level] != 5 || item[Rec::Lock] >= 1 || item[Rec::invenslot] > 0) continue;
    const std::string_view grade = GDM::itemTemplate(item[Rec::id], Item::grade);
    if (grade != "4" && grade != "5") continue;
    list += std::to_string(unique) + "#";
    ++taken;
  }
  return list;
}

// Pairs bases with materials greedily, strongest first, into at most ten groups; no item appears
// twice.
std::string UpgradeAllGroups(const playerinfo& player) {
  // (sort key, unique) of every candidate, highest key first.
  std::vector<std::pair<int64_t, int32_t>> keyed;
  for (const auto& [unique, item] : player.inventory_item) {
    const int32_t id = item[Rec::id];
    if (id < 1 || item[Rec::Lock] == 1 || item[Rec::level] == 5) continue;
    const std::string_view grade = GDM::itemTemplate(id, Item::grade);
    if (grade == "7") continue;
    // Grade weighs most, then level, then id, and being worn outweighs them: grade 6, level 3, id
    // 40 gives 63040, or 163040 when worn.
    int64_t key = net::Int64Or(grade, 0) * 10000 + int64_t{item[Rec::level]} * 1000 + id +
                  (item[Rec::invenslot] > 0 ? 100000 : 0);
    while (std::any_of(keyed.begin(), keyed.end(), [&](const auto& k) { return k.first == key; })) ++key;
    // The key is unique by now, as equal ones were raised by one, so the sort order is fully
    // settled.
    keyed.emplace_back(key, unique);
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<int32_t> list;
  for (const auto& [key, unique] : keyed) list.push_back(unique);

  std::string groups;
  int32_t made = 0;
  for (size_t p = 0; p < list.size() && made < 10;) {
    const Base base = BaseOf(player, list[p]);
    // A base stops at level 5, one level per material: level 3 leaves room for two.
    const int32_t room = 5 - base.level;
    std::vector<size_t> taken;
    for (size_t m = p + 1; m < list.size() && static_cast<int32_t>(taken.size()) < room; ++m) {
      const auto material = player.inventory_item.find(list[m]);
      // The level test comes on top of Offered, so a base that wants level 5 materials finds none
      // here.
      if (material->second[Rec::level] == 1 && Offered(player, base, list[m])) taken.push_back(m);
    }
    if (taken.empty()) {
      ++p;
      continue;
    }
    // Base 50 with materials 61 and 62 is written as "50$61*62*#".
    groups += std::to_string(list[p]) + "$";
    for (const size_t m : taken) groups += std::to_string(list[m]) + "*";
    groups += "#";
    ++made;
    // Erased from the back, because removing a lower index first would shift the higher ones still
    // to go.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) list.erase(list.begin() + static_cast<std::ptrdiff_t>(*it));
    // The base sits before all its materials, so p is still right. The next candidate moves into
    // p, which is why p is not advanced.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(p));
  }
  return groups;
}

}  // namespace item_growth

namespace item_growth {

// Returns 0 for no match, which is unambiguous because the search starts at row 1. Below level 20,
// below bigtype 8 or at bigtype 17 it does not search.
int32_t TranscendenceRow(const playerinfo& player, int32_t unique) {
  using T = GDM::ItemTranscendence_;
  const Base base = BaseOf(player, unique);
  if (!base.found) return 0;
  const int32_t big = net::Int32Or(base.bigtype, 0);
  if (base.level < 20 || big < 8 || big == 17) return 0;
  const std::string id = std::to_string(base.id);
  for (int32_t row = 1; row < GDM::ItemTranscendence.Rows(); ++row) {
    if (GDM::ItemTranscendence(row, T::beforeItemID) == id) return row;
  }
  return 0;
}

int64_t StatAtLevel(int64_t stat, int32_t level) {
  // Each level past the first adds a fifth of the stat. Multiplying before dividing keeps
  // precision, and the rest is cut off: 150 at level 3 gives 210, 7 at level 2 gives 8.
  return stat * (10000 + 2000 * (int64_t{level} - 1)) / 10000;
}

float StatRateAtLevel(int64_t rate, int32_t level) {
  if (level == 1) return static_cast<float>(rate);
  return (2000.f * static_cast<float>(level - 1) + 10000.f) * static_cast<float>(rate) / 10000.f;
}

}  // namespace item_growth

namespace item_growth {

namespace {

// Ids whose first level does not count: they cannot be disassembled at level 1, and cost one step
// less.
bool KeptLevel(int32_t id) { return id == 65 || id == 68 || id == 75; }

}  // namespace

bool Disassemblable(const playerinfo& player, int32_t unique) {
  const auto found = player.inventory_item.find(unique);
  if (found == player.inventory_item.end()) return false;
  const playerinfo::ItemRecord& item = found->second;
  if (item[Rec::invenslot] != 0 || item[Rec::Lock] == 1) return false;
  const int32_t id = item[Rec::id];
  const std::string_view bigtype = GDM::itemTemplate(id, Item::bigtype);
  if (GDM::itemTemplate(id, Item::grade) != "7" || bigtype == "4" || bigtype == "16") return false;
  // At level 1, bigtypes above 4 and the KeptLevel ids are held back; from level 2 they pass.
  return !(item[Rec::level] == 1 && (net::Int32Or(bigtype, 0) > 4 || KeptLevel(id)));
}

bool OnDisassemblyTab(const playerinfo& player, int32_t unique, int32_t tab) {
  if (!Disassemblable(player, unique)) return false;
  const playerinfo::ItemRecord& item = player.inventory_item.at(unique);
  const std::string_view bigtype = GDM::itemTemplate(item[Rec::id], Item::bigtype);
  const bool second = bigtype == "3" && item[Rec::level] == 1;
  if (tab == 1) return bigtype == "1";
  if (tab == 2) return second;
  // Tab 3 takes everything that tab 2 does not, bigtype 1 included.
  return tab == 3 && !second;
}

int64_t DisassemblyCost(const playerinfo& player, int32_t unique, int32_t tab, int64_t price) {
  const auto found = player.inventory_item.find(unique);
  if (found == player.inventory_item.end()) return 0;
  const int32_t id = found->second[Rec::id];
  const int32_t a = tab == 3 && net::Int32Or(GDM::itemTemplate(id, Item::bigtype), 0) > 2 ? 1 : 0;
  const int32_t b = KeptLevel(id) ? 1 : 0;
  // Up to two levels are free. At price 100 and level 5, a bigtype 6 item on tab 3 costs 400, or
  // 300 if its id is also a KeptLevel one.
  return price * (found->second[Rec::level] - a - b);
}

int64_t DisassemblyStones(const playerinfo& player, int32_t unique) {
  const auto found = player.inventory_item.find(unique);
  if (found == player.inventory_item.end()) return 0;
  const int32_t level = found->second[Rec::level];
  // One stone per level, less one for KeptLevel ids above level 1: level 3 gives 2 instead of 3.
  return KeptLevel(found->second[Rec::id]) && level > 1 ? level - 1 : level;
}

// Moves off an empty tab in the order 1, 3, 2, 1. Every move raises swapCount and needs its own
// value of it, so the loop ends: with all tabs empty, starting from tab 1 and 0, it returns 1 with
// swapCount at 3.
int32_t DisassemblyTab(const int32_t counts[3], int32_t tab, int32_t& swapCount) {
  for (;;) {
    if (tab == 1 && counts[0] == 0 && swapCount == 0) {
      tab = 3;
    } else if (tab == 3 && counts[2] == 0 && swapCount == 1) {
      tab = 2;
    } else if (tab == 2 && counts[1] == 0 && swapCount == 2) {
      tab = 1;
    } else {
      return tab;
    }
    ++swapCount;
  }
}

}  // namespace item_growth
