/*
 * Decides what the chaos cube may offer and consume, reading the player's inventory and the game
 * tables without touching any screen. The recipe table gives the price, page and result, and each
 * recipe's link selects its rows in the material table. MaterialDots and PageOf serve the recipe
 * list, while ResolveSlots assigns concrete copies to the slots of one recipe and MaterialList
 * turns them into request text. ActiveDiscount and DiscountedPrice adjust the cost. Owned amounts
 * and the current time come in as arguments, so the results depend only on the inputs and the
 * tables.
 */
#include "game/items/chaos_cube_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"

namespace chaos_cube {

namespace {

using GDM = GameDataManager;
using Group = GDM::ChaosGroup_;
using Sub = GDM::ChaosSubGroup_;
using ItemRec = playerinfo::ST_Inventory_items;
using Mem = playerinfo::ST_Inventory_memory;
using Acc = playerinfo::ST_Inventory_Accessory;

bool Viewed(const std::vector<std::string>& viewed, std::string_view id) {
  return std::find(viewed.begin(), viewed.end(), id) != viewed.end();
}

// Empty or unreadable table text counts as 0, so a blank level asks for nothing and a blank count
// needs none.
int64_t Num(std::string_view text) { return net::Int64Or(text, 0); }

// How many usable copies a recipe's item or girl row finds, and how many of them are at the
// level it asks; the count stops once enough are good.
struct Seen {
  int32_t seen = 0, good = 0;
};

// Equipped and locked copies do not count. With level 3 and count 2, free copies at levels 1, 3
// and 4 give seen 3 and good 2.
Seen SeenItems(const playerinfo& player, std::string_view id, int64_t level, int64_t count) {
  Seen s;
  for (const auto& [unique, item] : player.inventory_item) {
    if (item[ItemRec::id] < 1 || item[ItemRec::invenslot] > 0 || item[ItemRec::Lock] > 0) continue;
    if (std::to_string(item[ItemRec::id]) != id) continue;
    ++s.seen;
    if (item[ItemRec::level] >= level) ++s.good;
    // Stopping early leaves seen incomplete, which is harmless because callers only ask whether it
    // is zero.
    if (s.good >= count) break;
  }
  return s;
}

Seen SeenGirls(const playerinfo& player, std::string_view id, int64_t level, int64_t count) {
  Seen s;
  for (const auto& [index, girl] : player.inventory_memory) {
    // Girl records hold their fields as text, so the slot is compared with "0" where items compare
    // numbers.
    if (girl[Mem::id].empty() || girl[Mem::id] != id || girl[Mem::invenslot] != "0" || Num(girl[Mem::Lock]) > 0)
      continue;
    ++s.seen;
    if (Num(girl[Mem::level]) >= level) ++s.good;
    if (s.good >= count) break;
  }
  return s;
}

// Whether the recipe's materials suffice; nothing when a material is missing altogether
// (the recipe gets no dot).
std::optional<bool> MaterialsSuffice(const playerinfo& player, std::string_view link, const OwnedGoods& owned) {
  bool enough = true;
  for (const int32_t row : MaterialRows(link)) {
    const std::string_view kind = GDM::ChaosSubGroupTemplate(row, Sub::type);
    const std::string_view id = GDM::ChaosSubGroupTemplate(row, Sub::itemlink);
    const int64_t count = Num(GDM::ChaosSubGroupTemplate(row, Sub::count));
    const int64_t level = Num(GDM::ChaosSubGroupTemplate(row, Sub::enchant));
    if (kind == "1" || kind == "2") {
      const Seen s = kind == "1" ? SeenItems(player, id, level, count) : SeenGirls(player, id, level, count);
      // No usable copy at any level means no dot at all, which differs from having copies that are
      // too few or too low: those return false and can still earn the weaker dot.
      if (s.seen == 0) return std::nullopt;
      enough = enough && s.good >= count;
    } else if (kind == "3") {
      const int64_t have = owned(id);
      if (have < 1) return std::nullopt;
      enough = enough && have >= count;
    }
  }
  return enough;
}

}  // namespace

// Walks the recipe table from row 1. The callback returns true to stop, so a plain "skip this row"
// must return false.
void ForEachRecipe(const std::function<bool(int32_t row)>& fn) {
  for (int32_t row = 1; row < GDM::ChaosGroupTemplate.Rows(); ++row) {
    if (fn(row)) return;
  }
}

// Keeps table order. ResolveSlots builds its slots in this order, so it also decides which slot
// picks its copy first.
std::vector<int32_t> MaterialRows(std::string_view link) {
  std::vector<int32_t> rows;
  const auto& table = GDM::ChaosSubGroupTemplate;
  for (int32_t row = 1; row + 1 < table.Rows(); ++row) {
    const std::string_view group = table(row, Sub::grouplink);
    if (!group.empty() && group == link) rows.push_back(row);
  }
  return rows;
}

// Type 4 recipes are listed under tab 3 and have no tab of their own.
std::string TabOf(std::string_view type) { return type == "4" ? "3" : std::string(type); }

// Maps a recipe index to "2" when it can be made now, or "1" when some of everything is there but
// not enough. With a price of 100 and all materials ready, owning 100 gives "2", owning 40 gives
// "1" and owning 0 gives no entry.
std::map<std::string, std::string> MaterialDots(const playerinfo& player, const std::vector<std::string>& viewed,
                                                bool worldMap, const OwnedGoods& owned) {
  std::map<std::string, std::string> dots;
  ForEachRecipe([&](int32_t row) {
    const auto cell = [row](Group c) { return GDM::ChaosGroupTemplate(row, c); };
    const std::string id(cell(Group::index));
    if (id.empty()) return false;
    const int64_t have = owned(cell(Group::usetype));
    if (have <= 0) return false;
    const std::optional<bool> materials = MaterialsSuffice(player, cell(Group::link), owned);
    if (!materials) return false;
    const bool seen = Viewed(viewed, id);
    if (*materials && have >= Num(cell(Group::useval))) {
      // A ready recipe keeps its dot after being viewed unless canMakeDot is "0". The weaker dot
      // always goes once the recipe has been viewed, and it never replaces a "2" already set for
      // the same index.
      if (!(cell(Group::canMakeDot) == "0" && seen)) dots[id] = "2";
    } else if (!seen && dots.count(id) == 0) {
      dots[id] = "1";
    }
    // The world map only needs to know whether any dot exists, so the first one ends the walk.
    return worldMap && !dots.empty();
  });
  return dots;
}

// Collects the rows of one page and, in the same walk, the page range of the whole tab. The range
// is updated before the page test, so the walk must not stop once the page is complete.
Page PageOf(int32_t page, int32_t tab) {
  Page out;
  const std::string wanted = std::to_string(tab);
  ForEachRecipe([&](int32_t row) {
    const auto cell = [row](Group c) { return GDM::ChaosGroupTemplate(row, c); };
    const std::string_view pageText = cell(Group::bigtype);
    if (pageText.empty() || TabOf(cell(Group::type)) != wanted) return false;
    const int32_t p = net::Int32Or(pageText, 0);
    out.smallest = std::min(out.smallest, p);
    out.largest = std::max(out.largest, p);
    if (p != page) return false;
    out.rows.push_back(row);
    // Only tab 1 from page 6 on gathers lock ids and the count that opens the next page. If
    // several rows give a count, the last nonzero one stands.
    if (tab == 1 && page >= 6) {
      if (!cell(Group::makelink).empty()) out.lockIds.push_back(net::Int32Or(cell(Group::makelink), 0));
      const std::string_view next = cell(Group::nextcount);
      if (!next.empty() && next != "0") out.nextOpenCount = net::Int32Or(next, 0);
    }
    return false;
  });
  return out;
}

// Counts copies, not distinct ids: two copies of id 12 add 2. Equipped and locked items count as
// well.
int32_t OwnedAmong(const playerinfo& player, const std::vector<int32_t>& ids) {
  int32_t count = 0;
  for (const auto& [unique, item] : player.inventory_item) {
    if (std::find(ids.begin(), ids.end(), item[ItemRec::id]) != ids.end()) ++count;
  }
  return count;
}

// Entries are joined by '$' and their fields by '_': start, end, type, makelink, one field not
// read here, server range, percent, rate. An entry ending in "1:20_70_45" covers servers 1 to 20,
// charges 70 percent and sets the rate to 45. A malformed entry is logged and passed over, so it
// does not hide a good one behind it.
std::optional<Discount> ActiveDiscount(std::string_view all, std::string_view type, std::string_view makelink,
                                       int64_t now, int64_t server) {
  for (std::string_view entry : net::SplitView(all, '$')) {
    const std::vector<std::string_view> f = net::SplitView(entry, '_');
    // An empty start, or a bare value such as the server's "0" for none, is no entry.
    if (f.size() < 2 || f[0].empty()) continue;
    if (f.size() < 8) {
      eng::log_warning("cube discount \"{}\": {} fields, 8 needed; skipped", entry, f.size());
      continue;
    }
    // Entries for other recipes drop out before their dates and numbers are parsed, so they cause
    // no warnings on this recipe's draw.
    if (f[2] != type || f[3] != makelink) continue;
    const std::optional<int64_t> from = devicetime::Parse(f[0]), to = devicetime::Parse(f[1]);
    const std::vector<std::string_view> range = net::SplitView(f[5], ':');
    const std::optional<int64_t> low = net::ReadInt64(range[0]);
    const std::optional<int64_t> high = range.size() == 2 ? net::ReadInt64(range[1]) : std::nullopt;
    const std::optional<int64_t> percent = net::ReadInt64(f[6]), rate = net::ReadInt64(f[7]);
    if (!from || !to) {
      eng::log_warning("cube discount \"{}\": unreadable dates; skipped", entry);
    } else if (!low || !high || *low > *high) {
      eng::log_warning("cube discount \"{}\": server range \"{}\" is not from:to; skipped", entry, f[5]);
    } else if (!percent || !rate || *percent < 0) {
      eng::log_warning("cube discount \"{}\": price or rate is not a number (a percentage from 0); skipped", entry);
    } else if (*from <= now && now < *to && *low <= server && server <= *high) {
      // The start time is included and the end time is not, while the server range includes both
      // ends. The first entry that fits wins.
      return Discount{std::string(entry), *percent, *rate};
    }
  }
  return std::nullopt;
}

// percent is the share to pay and fractions are dropped: 333 at 50 percent is 166.5, so the price
// is 166.
int64_t DiscountedPrice(int64_t price, int64_t percent) {
  const double p = std::trunc(static_cast<double>(percent) * static_cast<double>(price) / 100.0);
  // An outsized percentage saturates: a cast out of range would wrap to a negative price.
  constexpr double limit = 9223372036854775808.0;  // 2^63
  // The upper test includes the limit itself, because 2^63 is one more than the largest int64. The
  // lower test does not, because -2^63 still fits.
  if (p >= limit) return std::numeric_limits<int64_t>::max();
  if (p < -limit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(p);
}

namespace {

// Copies already claimed while one recipe is resolved. Girls have their own set, so a girl index
// cannot block an item that has the same number.
struct Taken {
  std::set<std::string> things;  // items and accessories
  std::set<std::string> girls;
};

// Takes a free copy at exactly the asked level. Failing that, it offers to upgrade the highest
// lower copy, or else to unregister an equipped one. For level 3 with free copies at 1 and 2, the
// offer names the copy at 2.
void ResolveItem(const playerinfo& player, Slot& slot, int64_t level, Taken& taken) {
  // Uses the id from the item's table row and falls back to the linked number when the row has
  // none.
  const int32_t target =
      net::Int32Or(GDM::itemTemplate(net::Int32Or(slot.id, 0), GDM::itemTemplate_::ID), net::Int32Or(slot.id, 0));
  const playerinfo::ItemRecord* candidate = nullptr;
  const playerinfo::ItemRecord* equipped = nullptr;
  for (const auto& [unique, item] : player.inventory_item) {
    const std::string key = std::to_string(unique);
    if (taken.things.count(key) != 0 || item[ItemRec::id] != target || item[ItemRec::Lock] == 1) continue;
    if (item[ItemRec::level] == level) {
      taken.things.insert(key);
      // A free exact copy settles the slot at once, even if lower or equipped copies were passed
      // before it. An equipped exact copy is only remembered.
      if (item[ItemRec::invenslot] < 1) {
        slot.chosen = key;
        slot.have = 1;
        return;
      }
      equipped = &item;
    } else if (item[ItemRec::level] < level) {
      taken.things.insert(key);
      if (candidate == nullptr || item[ItemRec::level] > (*candidate)[ItemRec::level]) candidate = &item;
    }
  }
  // Upgrading is preferred when both fixes are possible, so unregister is offered only when no
  // lower copy was found.
  if (candidate != nullptr) {
    slot.offer = Slot::Offer::upgrade;
    slot.offerIndex = std::to_string((*candidate)[ItemRec::UniqueIndex]);
  } else if (equipped != nullptr) {
    slot.offer = Slot::Offer::unregister;
    slot.offerIndex = std::to_string((*equipped)[ItemRec::UniqueIndex]);
  }
}

void ResolveAccessory(const playerinfo& player, Slot& slot, int64_t level, Taken& taken) {
  std::string candidate;
  for (const auto& [index, acc] : player.inventory_Accessory) {
    // Accessories worn by a girl are left out from the start, which is why this slot has no
    // unregister offer as items do.
    if (Num(acc[Acc::girlindex]) >= 1 || acc[Acc::id] != slot.id || acc[Acc::Lock] == "1") continue;
    const std::string key(acc[Acc::index]);
    if (taken.things.count(key) != 0) continue;
    const int64_t enchant = Num(acc[Acc::enchant]);
    if (enchant == level) {
      slot.chosen = key;
      taken.things.insert(key);
      slot.have = 1;
      return;
    }
    if (enchant < level) {
      taken.things.insert(key);
      candidate = key;
    }
  }
  if (!candidate.empty()) {
    slot.offer = Slot::Offer::accessory;
    slot.offerIndex = candidate;
  }
}

// Whether a girl card wears anything: an accessory or an exclusive item.
bool Wears(const playerinfo::MemoryRecord& girl) {
  // Both fields hold entries joined by '*', where empty or "0" means nothing worn: "0*0" is bare,
  // "0*512" is not.
  for (const Mem field : {Mem::Accessory, Mem::privateItem}) {
    for (std::string_view e : net::SplitView(girl[field], '*')) {
      if (!e.empty() && e != "0") return true;
    }
  }
  return false;
}

// Gathers every copy at exactly the asked level that is free to consume, sorts them by how little
// would be lost, and takes the first one no earlier slot has claimed. Girls get no fix offer.
void ResolveGirl(const playerinfo& player, Slot& slot, int64_t level, const GirlGuards& guards, Taken& taken) {
  const std::string target = [&] {
    const std::string_view id = GDM::somegirlTemplate(net::Int32Or(slot.id, 0), GDM::somegirlTemplate_::ID);
    return id.empty() ? slot.id : std::string(id);
  }();
  struct Copy {
    bool wears;
    int64_t friendship;
    std::string index;
  };
  std::vector<Copy> copies;
  for (const auto& [index, girl] : player.inventory_memory) {
    if (girl[Mem::Lock] == "1" || Num(girl[Mem::invenslot]) >= 1 || girl[Mem::id] != target) continue;
    // The main girl and girls in the study room are in use, so those single copies are never
    // consumed.
    if (Num(girl[Mem::level]) != level || index == guards.mainGirlIndex || player.IsStudyGirlInStudyRoom(index))
      continue;
    const auto& join = guards.contentJoinIds;
    // This guard compares the girl's id and not the copy's index, so it rules out all copies of a
    // girl who has joined content.
    if (std::find(join.begin(), join.end(), girl[Mem::id]) != join.end()) continue;
    copies.push_back({Wears(girl), Num(girl[Mem::skillfriendship]), std::to_string(index)});
  }
  // Copies that wear nothing go first; among them the lowest friendship.
  std::stable_sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
    return a.wears != b.wears ? !a.wears : a.friendship < b.friendship;
  });
  for (const Copy& c : copies) {
    if (taken.girls.count(c.index) != 0) continue;
    slot.chosen = c.index;
    taken.girls.insert(c.index);
    slot.have = 1;
    return;
  }
}

// The list holds id*date entries joined by '#'. An emblem counts as held up to and including its
// date, and an expired entry does not stop the search, since a later one for the same id may still
// run.
bool EmblemHeld(const playerinfo& player, std::string_view id, int64_t now) {
  const std::string& list = player.Data_string[playerinfo::ST_characterdata_string::EmblemInventory_StartDate];
  for (std::string_view entry : net::SplitView(list, '#')) {
    if (net::FieldAt(entry, 0, '*') != id) continue;
    const std::string_view date = net::FieldAt(entry, 1, '*');
    const std::optional<int64_t> until = devicetime::Parse(date);
    if (!date.empty() && until && *until >= now) return true;
  }
  return false;
}

}  // namespace

// Works in two passes: first the material rows are spread over slots, then each slot gets its
// copy. Slots come back in table order, at most slotCount of them.
std::vector<Slot> ResolveSlots(const playerinfo& player, std::string_view link, size_t slotCount,
                               const GirlGuards& guards, int64_t now, const OwnedGoods& owned) {
  std::vector<Slot> slots;
  for (const int32_t row : MaterialRows(link)) {
    const std::string_view kind = GDM::ChaosSubGroupTemplate(row, Sub::type);
    const int64_t count = Num(GDM::ChaosSubGroupTemplate(row, Sub::count));
    // Goods take one slot whatever the amount: a goods row with count 500 is one slot needing 500,
    // while an item row with count 3 becomes three slots needing one each. A negative count gives
    // no slot.
    const int64_t units = kind == "3" ? 1 : std::max<int64_t>(count, 0);
    for (int64_t u = 0; u < units && slots.size() < slotCount; ++u) {
      Slot s;
      s.row = row;
      s.id = std::string(GDM::ChaosSubGroupTemplate(row, Sub::itemlink));
      s.need = count;
      s.goods = kind == "3";
      slots.push_back(std::move(s));
    }
  }
  // Shared by all slots of this call, so when two slots ask for the same item the second must find
  // another copy.
  Taken taken;
  for (Slot& s : slots) {
    const std::string_view kind = GDM::ChaosSubGroupTemplate(s.row, Sub::type);
    const std::string enchant(GDM::ChaosSubGroupTemplate(s.row, Sub::enchant));
    const int64_t level = Num(enchant);
    if (kind == "1") {
      s.goodsKind = "21";
      s.need = 1;
      s.level = enchant;
      ResolveItem(player, s, level, taken);
    } else if (kind == "3") {
      s.goodsKind = s.id;
      s.have = owned(s.id);
      // Goods have no single copy to name, so the chosen value sent for them is the link number
      // from the goods table.
      s.chosen = std::string(GDM::goodstype(GDM::getgoodstypeindex(s.id), GDM::goodstype_::linkintdata));
    } else if (kind == "4") {
      s.goodsKind = "237";
      s.have = EmblemHeld(player, s.id, now) ? 1 : 0;
    } else if (kind == "5") {
      s.goodsKind = "322";
      s.need = 1;
      s.level = enchant;
      ResolveAccessory(player, s, level, taken);
    } else {
      // Every remaining type is handled as a girl, just as in the preview.
      s.goodsKind = "23";
      s.need = 1;
      s.level = enchant;
      ResolveGirl(player, s, level, guards, taken);
    }
  }
  return slots;
}

std::string MaterialList(const std::vector<Slot>& slots) {
  std::string out;
  // Each slot becomes row*copy, joined by '&'. Three slots from rows 4, 4 and 7 with copies 31, 35
  // and 2 give "4*31&4*35&7*2", so a row needing several copies appears once per copy.
  for (const Slot& s : slots) out += (out.empty() ? "" : "&") + std::to_string(s.row) + "*" + s.chosen;
  return out;
}

}  // namespace chaos_cube
