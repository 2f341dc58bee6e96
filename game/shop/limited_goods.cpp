/*
 * Decides from the game data tables and one player's state whether goods are already held up to
 * their limit, or bought up to their limit. The holding tests all end in `LimitRowHeld`, which
 * turns one `LimitItem` row into a count over an inventory or a look at a player number; the
 * callers above it differ in where the reward pairs come from and in the `NumberHolding` rule they
 * pass. The buying tests are separate and compare a count from the '#' text with the row's
 * maximum. Nothing here changes the player or the tables.
 */
#include "game/shop/limited_goods.h"

#include <string>

#include "game/data/game_data_manager.h"
#include "game/data/text_fields.h"

namespace shop {

namespace {

using GDM = GameDataManager;
using LI = GameDataManager::LimitItem_;
using Bill = GameDataManager::billingTemplate_;
using Str = playerinfo::ST_characterdata_string;

// Counts one by one and answers true the moment the count equals `most`.
template <typename Range, typename Match>
bool Reaches(const Range& range, int64_t most, Match match) {
  int64_t n = 0;
  for (const auto& entry : range) {
    if (!match(entry)) continue;
    // The first match already compares 1 with `most`, so with a `most` of 2 the second match
    // returns and the rest of the range is not visited.
    if (++n == most) return true;
  }
  return false;
}

}  // namespace

bool LimitRowHeld(const playerinfo& player, int32_t limitRow, NumberHolding rule) {
  const std::string_view type = GDM::LimitItem(limitRow, LI::type);
  const std::string_view val = GDM::LimitItem(limitRow, LI::val);
  const int64_t most = net::Int64Or(GDM::LimitItem(limitRow, LI::count));
  // A type that is no number becomes -1, matches none of the kinds below, and then fails the row
  // lookup, so such a row is never held.
  const int64_t kind = net::Int64Or(type, -1);
  if (kind == 21) {
    // Items compare as numbers, while girls and costumes below compare as text, so for those the
    // table's value must be spelled exactly like the held id.
    const int64_t id = net::Int64Or(val, -1);
    return Reaches(player.inventory_item, most, [id](const auto& item) {
      return item.second[playerinfo::ST_Inventory_items::id] == id;
    });
  }
  if (kind == 23 || kind == 24) {
    return Reaches(player.inventory_memory, most, [val](const auto& girl) {
      return girl.second[playerinfo::ST_Inventory_memory::id] == val;
    });
  }
  if (kind == 243) {
    const std::vector<std::string_view> costumes = net::SplitView(player.Data_string[Str::CostumeData], '#');
    return Reaches(costumes, most, [val](std::string_view entry) {
      const std::string_view id = net::FieldAt(entry, 0, '*');
      // Empty entries, such as the one after a trailing '#', are not counted even when the row's
      // value is empty too.
      return !id.empty() && id == val;
    });
  }
  // For the remaining kinds the type is itself a row of `goodstype`, whose `linkintdata` names the
  // player's number slot. Both are checked before use, since the slot is cast to the enum that
  // indexes `Data_int`.
  const std::optional<int32_t> row = net::ReadInt32(type);
  if (!row || *row < 1 || *row >= GDM::goodstype.Rows()) return false;
  const std::optional<int32_t> slot = net::ReadInt32(GDM::goodstype(*row, GDM::goodstype_::linkintdata));
  if (!slot || !playerinfo::DataIntSlots::Has(*slot)) return false;
  const int64_t held = player.Data_int[static_cast<playerinfo::ST_characterdata_int>(*slot)];
  // With a count of 3 and 3 held, `atLeast` answers true and `above` false; 4 satisfies both.
  return rule == NumberHolding::atLeast ? held >= most : held > most;
}

namespace {

bool HeldBy(const playerinfo& player, std::string_view type, std::string_view value, NumberHolding rule) {
  const auto& table = GDM::LimitItem;
  for (int32_t row = 1; row < table.Rows(); ++row) {
    if (table(row, LI::index).empty()) break;
    // Several rows may name the same reward; one that is held is enough, so an unheld match does
    // not end the search.
    if (table(row, LI::targettype) != type || table(row, LI::targetval) != value) continue;
    if (LimitRowHeld(player, row, rule)) return true;
  }
  return false;
}

}  // namespace

bool LimitedRewardHeld(const playerinfo& player, std::string_view type, std::string_view value) {
  return HeldBy(player, type, value, NumberHolding::above);
}

bool BillingRowsHoldLimited(const playerinfo& player, int32_t firstRow) {
  for (int32_t row = firstRow; row < firstRow + 3; ++row) {
    if (row < 1 || row >= GDM::billingTemplate.Rows()) continue;
    for (int32_t k = 0; k < 8; ++k) {
      // Relies on the enum placing the reward slots three columns apart: k = 2 reads `rewardtype1`
      // + 6 and `rewardvalue1` + 6.
      const auto typeCol = static_cast<Bill>(static_cast<int32_t>(Bill::rewardtype1) + 3 * k);
      const auto valueCol = static_cast<Bill>(static_cast<int32_t>(Bill::rewardvalue1) + 3 * k);
      const std::string_view type = GDM::billingTemplate(row, typeCol);
      // Leaves only this row's slots; the next billing row is still tested.
      if (type.empty()) break;
      if (HeldBy(player, type, GDM::billingTemplate(row, valueCol), NumberHolding::atLeast)) return true;
    }
  }
  return false;
}

bool MiniBonusHoldsLimited(const playerinfo& player, std::string_view realPantiSettings) {
  if (realPantiSettings.empty()) return false;
  const std::vector<std::string_view> condition = net::SplitView(net::FieldAt(realPantiSettings, 18, '#'), '&');
  if (condition.size() >= 2 && !condition[1].empty() && net::Int64Or(condition[1], -1) == 1) return false;
  using MB = GDM::MiniPantiBonusReward_;
  const auto& table = GDM::MiniPantiBonusReward;
  constexpr MB kSlots[3][2] = {{MB::rewardType1, MB::rewardValus1},
                               {MB::rewardType2, MB::rewardValus2},
                               {MB::rewardType3, MB::rewardValus3}};
  bool held = false;
  for (int32_t row = 1; row < table.Rows() && !held; ++row) {
    if (table(row, MB::index).empty()) break;
    for (const auto& slot : kSlots) {
      const std::string_view type = table(row, slot[0]);
      if (type.empty()) break;
      if (LimitedRewardHeld(player, type, table(row, slot[1]))) {
        held = true;
        break;
      }
    }
  }
  return held;
}

bool SoldOut(std::string_view bought, std::string_view most) {
  const std::optional<int64_t> limit = net::ReadInt64(most);
  // A limit of "0" does parse, and since 0 >= 0 it is sold out from the start.
  if (!limit) return false;
  return net::Int64Or(bought) >= *limit;
}

std::string_view BillingBought(std::string_view binaryBilling, int32_t billingRow) {
  if (billingRow < 1 || billingRow >= GDM::billingTemplate.Rows()) return "0";
  const std::optional<int32_t> at = net::ReadInt32(GDM::billingTemplate(billingRow, Bill::binaryindex));
  if (!at || *at < 0) return "0";
  const std::vector<std::string_view> counts = net::SplitView(binaryBilling, '#');
  // The returned view points into `binaryBilling`, so it must not outlive that text. For "1#0#4",
  // position 2 gives "4" and position 3 gives "0".
  return static_cast<size_t>(*at) < counts.size() ? counts[static_cast<size_t>(*at)] : std::string_view("0");
}

bool BillingSoldOut(std::string_view binaryBilling, int32_t billingRow) {
  if (billingRow < 1 || billingRow >= GDM::billingTemplate.Rows()) return false;
  return SoldOut(BillingBought(binaryBilling, billingRow), GDM::billingTemplate(billingRow, Bill::MaxBuyCount));
}

}  // namespace shop
