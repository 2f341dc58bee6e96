#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class playerinfo;

// The memory tab's rules that read only the player state and the tables.
namespace inventory {

// The listed girls' stat sums (a stat whose base after the myth bonus is 0 adds nothing)
// and the two bulk-evolution lists: level-5 girls in no team slot, not the lobby's girl,
// not in a content and not locked; grade 5 or less in `bulk`, grade 6 in `grade6`.
struct MemoryTotals {
  double rich = 0, manner = 0, sexy = 0;
  std::vector<std::string> bulk, grade6;
};

// The memory tab's list: (girl power, girl index) as decimal texts in the order shown, and
// its totals; each girl's stats are computed once. `filter` 0 and 5 keep all, 1-3 one girl
// type (type "0" passes each), 4 level-5 girls of grade 4 to 6; any other value keeps all.
// With 5 the girls of `newGirls` come first, the last met first, then the others by
// descending index; otherwise by grade (a group-5 girl above grade 7 counts as 7), then
// power, highest first. Powers are made unique.
struct MemoryList {
  std::vector<std::pair<std::string, std::string>> rows;
  MemoryTotals totals;
};
MemoryList BuildMemoryList(playerinfo& player, int32_t filter, const std::map<std::string, bool>& newGirls,
                           const std::vector<std::string>& contentJoinGirlList = {});

// The friendship border tier of an owned girl: "4000", "3000&Skillmax", "3000", "1800" or
// "0", from her friendship and whether every counted friendship skill is at its top.
std::string FriendshipTier(int32_t friendship, std::string_view skilldatas);

// The `GirlFriendshipTemplate` row of the girl's current tier: of the rows of her grade,
// the one with the highest threshold at or below `friendship` (the first of equal ones);
// 0 when none.
int32_t FriendshipTierRow(std::string_view grade, int64_t friendship);

// Whether a friendship item can be used on the owned girl now (below her cap, an item
// held, its rate at her tier 1 or more and its price affordable).
bool CanRaiseFriendship(const playerinfo& player, int32_t girlIndex);

// The card picture of an owned girl: her costume's icon when she wears one, else "Girl"
// and her shared-texture id (her own id without one).
std::string GirlCardSprite(const playerinfo& player, int32_t girlId, int32_t girlIndex);

}  // namespace inventory
