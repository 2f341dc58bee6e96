#include "game/items/item_growth_rules.h"

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/text_fields.h"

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

bool Offered(const playerinfo& player, const Base& base, int32_t unique) {
  const auto found = player.inventory_item.find(unique);
  if (!base.found || found == player.inventory_item.end() || unique == base.unique) return false;
  const playerinfo::ItemRecord& item = found->second;
  if (item[Rec::Lock] == 1 || item[Rec::invenslot] > 0) return false;
  const int32_t id = item[Rec::id];
  if (GDM::itemTemplate(id, Item::grade) != base.grade || GDM::itemTemplate(id, Item::bigtype) != base.bigtype) {
    return false;
  }
  if (base.bigtype == "4" || base.bigtype == "16") {
    if (id != base.id) return false;
  } else if (base.bigtype == "3" || net::Int32Or(base.bigtype, 0) >= 5) {
    return false;
  }
  return base.special() ? item[Rec::level] == 5 : item[Rec::level] <= 1;
}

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
  for (int64_t j = 0; goods != 0 && j < owned; ++j) keys.push_back(GoodsKeyBase(goods) + j);
  return keys;
}

int64_t MaterialPrice(const Base& base) {
  using Id = GDM::systemdataid;
  if (base.grade == "4") return SystemValue(Id::upgradeitemprice, Sys::value1);
  if (base.grade == "5") return SystemValue(Id::upgradeitemprice, Sys::value2);
  if (base.grade == "6") {
    return base.level == 5 ? SystemValue(Id::evolutionitem, Sys::value3) : SystemValue(Id::upgradeitemprice, Sys::value3);
  }
  if (base.grade == "7") return SystemValue(Id::upgradeitemprice, Sys::value4);
  return 0;
}

std::string UpgradeRequest(int32_t baseUnique, const std::vector<int64_t>& keys) {
  std::string data = std::to_string(baseUnique) + "," + std::to_string(keys.size());
  for (const int64_t key : keys) data += "," + std::to_string(key);
  return data;
}

}  // namespace item_growth
