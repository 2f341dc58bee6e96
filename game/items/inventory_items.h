#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class playerinfo;

// The items tab's rules that read only the player state and the tables.
namespace inventory {

// The highest level an item reaches: grade "7" stops at value1 of `item7maxupgrade`
// (value2 for bigtype "4"), every other grade at 5. Every screen that caps an item asks
// here, so the tab, the badge and the growth windows agree.
int32_t ItemMaxLevel(std::string_view grade, std::string_view bigtype);

// The items tab's list: (sort key, unique index) as decimal texts, highest key first, and
// the unworn grade-6 level-5 items (counted before the filter) for the bulk evolution.
struct ItemList {
  std::vector<std::pair<std::string, std::string>> rows;
  std::vector<std::string> grade6;
};
// `filter` 0 keeps all, 1-3 one stat kind, 4 ids from 76, 5-7 grades "6", "5", "4"; a value
// outside 0-7 keeps all. Records with an id below 1 are left out.
ItemList BuildItemList(const playerinfo& player, int32_t filter);

// Whether the item under `uniqueIndex` can be upgraded with what the player holds now: below
// its cap, and either an awakening material (grade 7) or an unworn, unlocked level-1 item
// that fits. False for an index the inventory lacks.
bool CanUpgradeNow(const playerinfo& player, int32_t uniqueIndex);

// Whether `CanUpgradeNow` holds for some item: the items tab's red dot. Linear in the
// inventory, where asking every item in turn is quadratic.
bool AnyUpgradeNow(const playerinfo& player);

}  // namespace inventory
