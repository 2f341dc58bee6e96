#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/playerinfo.h"

// The chaos cube's rules over the tables and the player state, apart from its screen: the
// recipe and material scans, the dots, the page lock, the discount entries and the choice
// of the copies a make consumes.
namespace chaos_cube {

// Recipe rows (ChaosGroupTemplate): every row from 1 to the grid's last, empty ones
// included; `fn` returns true to stop.
void ForEachRecipe(const std::function<bool(int32_t row)>& fn);
// Material rows (ChaosSubGroupTemplate) of a recipe's `link`, in table order: rows from 1 up
// to, not including, the grid's last row, whose non-empty `grouplink` equals `link`.
std::vector<int32_t> MaterialRows(std::string_view link);

// A recipe's type as a tab reads it: "4" (emblems) shares tab "3".
std::string TabOf(std::string_view type);

// What the player owns of a goods kind (by its text), crystal counting paid and free.
using OwnedGoods = std::function<int64_t(std::string_view goodsKind)>;

// The dot states by recipe id: "2" can be made now, "1" partly owned and not yet viewed.
// With `worldMap` the scan stops at the first recipe that gets a dot.
std::map<std::string, std::string> MaterialDots(const playerinfo& player, const std::vector<std::string>& viewed,
                                                bool worldMap, const OwnedGoods& owned);

// The recipes of one page of a tab, and the page bounds of the tab.
struct Page {
  std::vector<int32_t> rows;
  int32_t smallest = 1, largest = 1;
  // Item pages 6 and up: the ids the page makes and how many of them open the next page.
  std::vector<int32_t> lockIds;
  int32_t nextOpenCount = 0;
};
Page PageOf(int32_t page, int32_t tab);
// The inventory records whose item id is among `ids` (each record counts once).
int32_t OwnedAmong(const playerinfo& player, const std::vector<int32_t>& ids);

// One discount entry of `admin_cubeDicount` ('$' between entries, '_' between fields).
struct Discount {
  std::string entry;
  int64_t percent = 100;  // the price becomes trunc(percent x price / 100)
  int64_t rate = 0;       // the success rate in whole percent
};
// The first entry for the recipe of `type` and `makelink` that is active at `now` on server
// `server`. An entry with an empty start is skipped; one with missing fields, bad dates, a
// reversed or unreadable server range, non-numbers or a negative percentage is skipped with a
// warning.
std::optional<Discount> ActiveDiscount(std::string_view all, std::string_view type, std::string_view makelink,
                                       int64_t now, int64_t server);
int64_t DiscountedPrice(int64_t price, int64_t percent);

// One material slot of a recipe view.
struct Slot {
  enum class Offer { none, upgrade, unregister, accessory };
  int32_t row = 0;        // the material row
  std::string goodsKind;  // "21" item, "23" girl, "237" emblem, "322" accessory, or the goods kind
  std::string id;         // `itemlink`
  int64_t have = 0, need = 0;
  std::string chosen = "0";  // the unique index, girl index, accessory index or player slot
  std::string level = "1";   // shown with "+" unless "1"
  bool goods = false;        // a goods row: one slot for its whole count
  Offer offer = Offer::none;
  std::string offerIndex;
};

// Who may not be given up as a girl material.
struct GirlGuards {
  int32_t mainGirlIndex = 0;                // the lobby's main girl
  std::vector<std::string> contentJoinIds;  // girl ids that take part in a content
};

// The slots of the recipe `link`, at most `slotCount` of them, with the copies chosen.
std::vector<Slot> ResolveSlots(const playerinfo& player, std::string_view link, size_t slotCount,
                               const GirlGuards& guards, int64_t now, const OwnedGoods& owned);
// "row*chosen" for every slot, joined by '&'.
std::string MaterialList(const std::vector<Slot>& slots);

}  // namespace chaos_cube
