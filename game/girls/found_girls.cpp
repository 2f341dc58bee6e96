/*
 * Works out found-girl prices and take-all batches from the game tables and the player's records,
 * changing neither. The grade lookup decides both who enters a batch and what she costs.
 * TakeAllType runs the low-grade batch itself to see whether it is empty, so its choice follows
 * the same filter rules as the batch.
 */
#include "game/girls/found_girls.h"

#include <algorithm>
#include <limits>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"

namespace foundgirls {

namespace {

using GDM = GameDataManager;
using GirlCol = GDM::somegirlTemplate_;
using Sys = GDM::systemdataid;
using SysCol = GDM::systemdataTemplate_;

int64_t GirlCell(int32_t girlId, GirlCol column) { return net::Int64Or(GDM::somegirlTemplate(girlId, column)); }

int32_t GradeOfGirl(const playerinfo::GirlRecord& girl) {
  const int32_t id = net::Int32Or(girl[playerinfo::ST_Inventory_girl::id]);
  return static_cast<int32_t>(GirlCell(id, GirlCol::grade));
}

// A girl's take-all price by her grade (4 to 7); another grade costs nothing.
int64_t FirePrice(int32_t grade) {
  constexpr SysCol kByGrade[] = {SysCol::value1, SysCol::value2, SysCol::value3, SysCol::value4};
  if (grade < 4 || grade > 7) return 0;
  return net::Int64Or(GDM::systemdataTemplate(Sys::firegirl, kByGrade[grade - 4]));
}

}  // namespace

PlayerSlotKinds::ST_characterdata_int TriesSlot(size_t slot) {
  using Int = PlayerSlotKinds::ST_characterdata_int;
  constexpr Int kSlots[] = {Int::searchcount1, Int::searchcount2, Int::searchcount3, Int::searchcount4};
  // Slots past 3 read the fourth counter instead of running off the array.
  return kSlots[std::min<size_t>(slot, 3)];
}

int64_t SpecialTryPrice(int32_t girlId, int64_t triesLeft) {
  const int64_t full = GirlCell(girlId, GirlCol::getValue);
  const int64_t drop = GirlCell(girlId, GirlCol::minuscrystal);
  // Clamped so that a table with a large drop (or tries past 3) never shows a negative price.
  const int64_t used = std::clamp<int64_t>(3 - triesLeft, -3, 3);
  // With a full price of 100, a drop of 20 and 1 try left, used is 2 and the price 60.
  return std::max<int64_t>(0, full - used * drop);
}

TakeAll TakeAllGirls(const playerinfo& player, const std::string& type, int32_t filterType) {
  TakeAll out;
  if (type != "1" && type != "2") return out;
  const bool lowGrades = type == "1";
  const bool filtered = filterType >= 4 && filterType <= 7;
  for (const auto& [key, girl] : player.inventory_girl) {
    // Counts the girls taken, not those looked at, so skipped grades don't use up the limit.
    if (out.count >= kMaxTakeAll) break;
    const int32_t grade = GradeOfGirl(girl);
    if (filtered && grade != filterType) continue;
    // The conditional covers the whole test: type "1" skips grades outside 4 to 6, type "2" skips
    // all but 7.
    if (lowGrades ? grade < 4 || grade > 6 : grade != 7) continue;
    out.total += FirePrice(grade);
    ++out.count;
    out.list += girl[playerinfo::ST_Inventory_girl::index];
    out.list += '#';
  }
  return out;
}

std::string TakeAllType(const playerinfo& player, const std::string& invenGirlFilterType, int32_t filterType) {
  if (invenGirlFilterType == "7") return "2";
  return TakeAllGirls(player, "1", filterType).count > 0 ? "1" : "2";
}

}  // namespace foundgirls
