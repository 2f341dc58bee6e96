#pragma once

#include <string>
#include <utility>
#include <vector>

class playerinfo;

// The lists of the treasure, illustration and title tabs, read from the player state and
// the tables; pairs of decimal texts.
namespace inventory {

using GoodsList = std::vector<std::pair<std::string, std::string>>;

// (goods kind, amount held), by ascending `sortOrder`. A row held once since the tab was
// opened (its row in `included`, which this fills) stays listed at amount 0; rows of type 5
// never show. Amounts stay 64-bit.
GoodsList BuildTreasureList(const playerinfo& player, std::vector<int32_t>& included);

// (illustration id, amount): the loose pieces (190) first when any are held, then the cards
// in inventory order.
GoodsList BuildIllustrationList(const playerinfo& player);

// (title index, 1 owned / 0 not): first the piece row (0, pieces held), then the listed or
// owned titles by ascending `sort`.
GoodsList BuildTitleList(const playerinfo& player);

}  // namespace inventory
