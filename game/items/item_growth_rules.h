#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class playerinfo;

// The item upgrade's rules over the player state and the tables, kept apart from the window
// so that they read (and test) without one.
namespace item_growth {

// Material keys: an item's unique index up to 100000000, then one key per unit of the two
// awakening goods.
inline constexpr int64_t kMaxItemKey = 100000000;
inline constexpr int64_t kAwakenStoneBase = 100000036;
inline constexpr int64_t kExArousalBase = 1000000197;
inline constexpr int64_t kExArousalFrom = 1000000001;

// The upgraded item as the rules read it; `found` is false when the inventory lacks it.
struct Base {
  bool found = false;
  int32_t unique = 0, id = 0, level = 0;
  std::string grade, bigtype;
  // A grade-6 item at level 5: fed by exactly one level-5 twin.
  bool special() const { return grade == "6" && level == 5; }
};
Base BaseOf(const playerinfo& player, int32_t unique);

// Whether the item under `unique` is offered as material for `base`: unlocked, unworn, not
// the base, of its grade and bigtype (and id for bigtypes "4" and "16"; none for "3" or 5 and
// up other than "16"), at level 5 for the special upgrade and at most 1 otherwise.
bool Offered(const playerinfo& player, const Base& base, int32_t unique);

// The awakening goods of a grade-7 base (0: none): `exArousalPiece` for bigtypes 5 and up
// other than "16", `AwakenStone` below 5 other than "4". One rule for the offered list and
// for "choose all", so the window never adds goods it does not show.
int32_t OfferedGoods(const Base& base);
// The key base of goods kind 36 or 197; 0 for any other kind.
int64_t GoodsKeyBase(int32_t goods);
// The goods kind a key stands for, or 0 for an item key.
int32_t GoodsOfKey(int64_t key);
// How many units of that goods the player owns.
int64_t OwnedGoods(const playerinfo& player, int32_t goods);

// The offered keys: items in inventory order, then one key per owned unit of goods.
std::vector<int64_t> OfferedMaterials(const playerinfo& player, const Base& base);

// The cash one material costs for `base`; 0 for grades without a price.
int64_t MaterialPrice(const Base& base);

// The upgrade request's data: the base, the count, then every key in choice order.
std::string UpgradeRequest(int32_t baseUnique, const std::vector<int64_t>& keys);

}  // namespace item_growth

namespace item_growth {

// Whether the item may be dissolved: unlocked, unworn, and not a level-1 grade-7 item of
// bigtype 5 and up (ids 160 to 162 excepted) nor of bigtype "16". `refusal` gets the text
// key of the message when it may not.
bool CanDissolve(const playerinfo& player, int32_t unique, std::string& refusal);
// Whether the second question applies: level 1 and bigtype above 2, or bigtype "4".
bool DissolveAsksTwice(const playerinfo& player, int32_t unique);

// The bulk evolution's list: up to ten unworn, unlocked level-5 items of grade "4" or "5",
// each index followed by '#'; empty when none.
std::string EvolveAllList(const playerinfo& player);

// The grouped upgrade-all request: up to ten groups "base$material*material*#", bases by
// slot, grade, level and id from the highest; each takes the unworn, unlocked level-1
// items after it that the single upgrade would offer, up to level 5. A base with no such
// material forms no group. Empty when no group forms.
std::string UpgradeAllGroups(const playerinfo& player);

}  // namespace item_growth

namespace item_growth {

// The transcendence row of the item (the first whose `beforeItemID` is its id), or 0 when
// the item does not qualify: a row, level 20 and up, bigtype 8 and up other than 17.
int32_t TranscendenceRow(const playerinfo& player, int32_t unique);

// An item stat at a level: stat × (10000 + 2000 × (level − 1)) / 10000, cut to a whole number.
int64_t StatAtLevel(int64_t stat, int32_t level);
// A stat rate at a level, (2000 × (level − 1) + 10000) × rate / 10000 in single precision.
// The rate cell is read as the percent the screens print, not in 1/10,000.
float StatRateAtLevel(int64_t rate, int32_t level);

}  // namespace item_growth

namespace item_growth {

// Whether the item may go into the bulk disassembly: unworn, unlocked, grade "7", bigtype
// neither "4" nor "16", and not at level 1 when its bigtype is above 4 or its id is 65, 68
// or 75.
bool Disassemblable(const playerinfo& player, int32_t unique);
// Whether a disassemblable item belongs on tab 1 (bigtype "1"), 2 (bigtype "3" at level 1)
// or 3 (every other).
bool OnDisassemblyTab(const playerinfo& player, int32_t unique, int32_t tab);
// What disassembling the item on `tab` costs at `price` a step, and the stones it yields.
int64_t DisassemblyCost(const playerinfo& player, int32_t unique, int32_t tab, int64_t price);
int64_t DisassemblyStones(const playerinfo& player, int32_t unique);
// The tab a window opens on: `tab` unless it is empty, then the next of 1 -> 3 -> 2 -> 1
// with items, each step taken once (`swapCount` counts them); an empty tab 1 at the end.
int32_t DisassemblyTab(const int32_t counts[3], int32_t tab, int32_t& swapCount);

}  // namespace item_growth
