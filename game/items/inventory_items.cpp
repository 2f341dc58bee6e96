#include "game/items/inventory_items.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <unordered_map>
#include <vector>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"

namespace inventory {

namespace {

using GDM = GameDataManager;
using Item = GDM::itemTemplate_;
using Rec = playerinfo::ST_Inventory_items;
using Int = playerinfo::ST_characterdata_int;

std::string_view Cell(int32_t id, Item column) { return GDM::itemTemplate(id, column); }

bool FilterKeeps(int32_t filter, int32_t id, std::string_view type, std::string_view grade) {
  switch (filter) {
    case 1:
    case 2:
    case 3: return type == std::to_string(filter);
    case 4: return id >= 76;
    case 5: return grade == "6";
    case 6: return grade == "5";
    case 7: return grade == "4";
    default: return true;
  }
}

bool Spendable(const playerinfo::ItemRecord& candidate) {
  return candidate[Rec::level] == 1 && candidate[Rec::Lock] != 1 && candidate[Rec::invenslot] <= 0;
}

// Whether `candidate` may be spent on upgrading an item of `grade` / `bigtype` / `id`.
bool IsMaterialFor(const playerinfo::ItemRecord& candidate, std::string_view grade, std::string_view bigtype,
                   int32_t id) {
  if (!Spendable(candidate)) return false;
  const int32_t cid = candidate[Rec::id];
  const std::string_view cgrade = Cell(cid, Item::grade);
  const std::string_view cbig = Cell(cid, Item::bigtype);
  if (grade == "4" || grade == "5" || grade == "6") return cgrade == grade;
  if (grade != "7") return false;
  if (bigtype == "1") return cgrade == "7" && cbig == "1";
  if (bigtype == "4" || bigtype == "16") return cbig == bigtype && cid == id;
  return false;
}

// The badge's answer from the cap and the awakening materials alone: false at the cap, true
// with a material held, empty when only a material item can decide.
std::optional<bool> WithoutMaterialItems(const playerinfo& player, const playerinfo::ItemRecord& item,
                                         std::string_view grade, std::string_view bigtype) {
  if (item[Rec::level] >= ItemMaxLevel(grade, bigtype)) return false;
  if (grade == "7") {
    const int64_t stones = player.Data_int[Int::AwakenStone];
    const int64_t pieces = player.Data_int[Int::exArousalPiece];
    if (bigtype == "1" || bigtype == "3") {
      if (stones >= 1) return true;
    } else if (bigtype != "4" && bigtype != "16") {
      if (pieces >= 1) return true;
    }
  }
  return std::nullopt;
}

// Takes the first free key at or above `key`. `up` maps every taken key to a key above it
// with every key between taken, so many copies of one item cost near-linear time, not
// quadratic; `path` is scratch space.
int64_t ClaimKey(std::unordered_map<int64_t, int64_t>& up, std::vector<int64_t>& path, int64_t key) {
  path.clear();
  for (auto it = up.find(key); it != up.end(); it = up.find(key)) {
    path.push_back(key);
    key = it->second;
  }
  up[key] = key + 1;
  for (int64_t passed : path) up[passed] = key + 1;
  return key;
}

// The entries of `inventory_item` in the order they arrived; entries without a place come
// last, by key.
std::vector<std::pair<int32_t, const playerinfo::ItemRecord&>> InArrivalOrder(const playerinfo& player) {
  std::vector<std::tuple<uint64_t, int32_t, const playerinfo::ItemRecord*>> order;
  order.reserve(player.inventory_item.size());
  for (const auto& [unique, record] : player.inventory_item) {
    const auto place = player.inventory_item_arrival.find(unique);
    const uint64_t at = place != player.inventory_item_arrival.end() ? place->second : UINT64_MAX;
    order.emplace_back(at, unique, &record);
  }
  std::sort(order.begin(), order.end(),
            [](const auto& a, const auto& b) { return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b)); });
  std::vector<std::pair<int32_t, const playerinfo::ItemRecord&>> out;
  out.reserve(order.size());
  for (const auto& [at, unique, record] : order) out.emplace_back(unique, *record);
  return out;
}

}  // namespace

int32_t ItemMaxLevel(std::string_view grade, std::string_view bigtype) {
  if (grade != "7") return 5;
  using Sys = GDM::systemdataTemplate_;
  const Sys column = bigtype == "4" ? Sys::value2 : Sys::value1;
  return net::Int32Or(GDM::systemdataTemplate(GDM::systemdataid::item7maxupgrade, column), 0);
}

ItemList BuildItemList(const playerinfo& player, int32_t filter) {
  ItemList out;
  std::vector<std::pair<int64_t, int32_t>> keyed;
  std::unordered_map<int64_t, int64_t> taken;
  std::vector<int64_t> path;
  taken.reserve(player.inventory_item.size() * 2);
  keyed.reserve(player.inventory_item.size());
  // Equal keys are raised in the order the items arrived, so that order decides which copy
  // of an item keeps its key.
  for (const auto& [unique, record] : InArrivalOrder(player)) {
    const int32_t id = record[Rec::id];
    if (id < 1) continue;
    const std::string_view type = Cell(id, Item::type);
    const std::string_view grade = Cell(id, Item::grade);
    const int32_t level = record[Rec::level];
    const int32_t slot = record[Rec::invenslot];
    if (slot <= 0 && grade == "6" && level == 5) out.grade6.push_back(std::to_string(unique));
    if (!FilterKeeps(filter, id, type, grade)) continue;
    // Wide arithmetic: a level or grade from the server may be anything.
    const int64_t key =
        ClaimKey(taken, path, (slot >= 1 ? 100000 : 0) + 10000LL * net::Int32Or(grade, 0) + 1000LL * level + id);
    keyed.emplace_back(key, unique);
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  out.rows.reserve(keyed.size());
  for (const auto& [key, unique] : keyed) out.rows.emplace_back(std::to_string(key), std::to_string(unique));
  return out;
}

bool CanUpgradeNow(const playerinfo& player, int32_t uniqueIndex) {
  const auto found = player.inventory_item.find(uniqueIndex);
  if (found == player.inventory_item.end()) return false;
  const playerinfo::ItemRecord& item = found->second;
  const int32_t id = item[Rec::id];
  const std::string_view grade = Cell(id, Item::grade);
  const std::string_view bigtype = Cell(id, Item::bigtype);
  if (const std::optional<bool> answer = WithoutMaterialItems(player, item, grade, bigtype)) return *answer;
  for (const auto& [unique, candidate] : player.inventory_item) {
    if (unique == uniqueIndex) continue;
    if (IsMaterialFor(candidate, grade, bigtype, id)) return true;
  }
  return false;
}

bool AnyUpgradeNow(const playerinfo& player) {
  // The spendable items counted once by what a material is matched on: its grade, grade 7
  // with bigtype "1", and its id.
  std::unordered_map<std::string_view, int32_t> byGrade;
  std::unordered_map<int32_t, int32_t> byId;
  int32_t grade7Bigtype1 = 0;
  for (const auto& [unique, candidate] : player.inventory_item) {
    if (!Spendable(candidate)) continue;
    const int32_t id = candidate[Rec::id];
    const std::string_view grade = Cell(id, Item::grade);
    ++byGrade[grade];
    ++byId[id];
    if (grade == "7" && Cell(id, Item::bigtype) == "1") ++grade7Bigtype1;
  }
  const auto count = [](const auto& counts, const auto& key) {
    const auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
  };
  for (const auto& [unique, item] : player.inventory_item) {
    const int32_t id = item[Rec::id];
    const std::string_view grade = Cell(id, Item::grade);
    const std::string_view bigtype = Cell(id, Item::bigtype);
    if (const std::optional<bool> answer = WithoutMaterialItems(player, item, grade, bigtype)) {
      if (*answer) return true;
      continue;
    }
    int32_t offered = 0;
    if (grade == "4" || grade == "5" || grade == "6") {
      offered = count(byGrade, grade);
    } else if (grade == "7" && bigtype == "1") {
      offered = grade7Bigtype1;
    } else if (grade == "7" && (bigtype == "4" || bigtype == "16")) {
      offered = count(byId, id);
    }
    // An item is never its own material.
    if (IsMaterialFor(item, grade, bigtype, id)) --offered;
    if (offered > 0) return true;
  }
  return false;
}

}  // namespace inventory
