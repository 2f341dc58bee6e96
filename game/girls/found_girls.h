#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/data/player/player_slots.h"

class playerinfo;

// The arithmetic of the found girls and the take-all of the girl inventory, apart from the
// screens so that the dialogs and the requests read the same numbers.
namespace foundgirls {

// The slot holding the normal tries left on found girl `slot` (0 to 3).
PlayerSlotKinds::ST_characterdata_int TriesSlot(size_t slot);

// The special try's price of girl `girlId` with `triesLeft` normal tries left:
// `getValue` - (3 - triesLeft) x `minuscrystal`, never below 0. An unknown girl costs 0.
int64_t SpecialTryPrice(int32_t girlId, int64_t triesLeft);

// What one take-all request carries: the girls' indexes each followed by '#', how many,
// and their price in money.
struct TakeAll {
  std::string list;
  int32_t count = 0;
  int64_t total = 0;
};

// At most this many girls go in one take-all.
inline constexpr int32_t kMaxTakeAll = 30;

// The take-all of `type` "1" (grades 4 to 6) or "2" (grade 7) over the girl inventory in its
// order: girls of another grade than `filterType` are left out while a grade filter (4 to 7)
// is set; each girl costs her grade's `firegirl` price. Any other type takes nothing.
TakeAll TakeAllGirls(const playerinfo& player, const std::string& type, int32_t filterType);

// The type the take-all dialog asks for: "2" when the inventory filter names grade 7 or no
// girl of grades 4 to 6 would go, else "1".
std::string TakeAllType(const playerinfo& player, const std::string& invenGirlFilterType, int32_t filterType);

}  // namespace foundgirls
