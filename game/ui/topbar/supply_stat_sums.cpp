/*
 * Adds up what girls and equipped items give to the three stats. The bonus tables are recalculated
 * first, then the girls' stat texts are parsed and summed, and last the item template columns are
 * scaled by item level. Flat values and percent rates stay in separate fields, because callers
 * apply a rate to the flat sum plus the player's own stat.
 */
#include "game/ui/topbar/supply_stat_sums.h"

#include <charconv>
#include <string>
#include <string_view>

#include "game/data/combat/equipped_items.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/header/reply_header.h"
#include "game/data/text_fields.h"

namespace {

double Number(std::string_view text) {
  double value = 0;
  // Parsing ignores the locale and stops at the first character that doesn't fit; text without a
  // leading number leaves 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int64_t Cell(int32_t id, GameDataManager::itemTemplate_ column) {
  // A cell that is not a bare number counts as 0, which the lambdas below then skip.
  return net::ReadBareInt64(GameDataManager::itemTemplate(id, column)).value_or(0);
}

}  // namespace

SupplyStatSums GatherSupplyStatSums(playerinfo& player) {
  player.groupstatup.calculatedata(false);
  player.girlSkillEffectUp.calculatedata(false);
  player.initPicnicSkillEffect(true, 0);

  SupplyStatSums sums;
  using Girl = playerinfo::ST_Inventory_memory;
  for (const auto& [key, girl] : player.inventory_memory) {
    const auto id = net::ReadBareInt32(girl[Girl::id]);
    // Rows without a positive numeric id add nothing.
    if (!id || *id < 1) continue;
    // The girl's stats with her accessory skills, exact to 15 digits in their plain form.
    std::string sexy, rich, manner;
    player.GetStatusInfo(key, false, sexy, rich, manner);
    sums.rich += Number(rich);
    sums.manner += Number(manner);
    sums.sexy += Number(sexy);
  }

  using C = GameDataManager::itemTemplate_;
  combat::ForEachEquippedItem(player, [&](const playerinfo::ItemRecord& item) {
    const int32_t id = item[playerinfo::ST_Inventory_items::id];
    if (id <= 0) return;
    const int32_t level = item[playerinfo::ST_Inventory_items::level];
    const auto bigtype = static_cast<int32_t>(Cell(id, C::bigtype));
    const auto flat = [&](C column, double& sum) {
      const int64_t v = Cell(id, column);
      // Only positive cells are scaled, so a template can't lower a stat.
      if (v > 0) sum += Util::GetmultiplebyLevel_base(v, level, 0, 0, "", 0, 0, 0, 0, "", 0, 0);
    };
    const auto rate = [&](C column, double& sum) {
      const int64_t v = Cell(id, column);
      // Rates use a different level formula from flat values, one that also depends on the item's
      // bigtype.
      if (v > 0) sum += Util::GetmultiplebyLevelItem_base(v, level, bigtype);
    };
    flat(C::rich, sums.rich);
    flat(C::manner, sums.manner);
    flat(C::sexy, sums.sexy);
    rate(C::richrate, sums.richRate);
    rate(C::mannerrate, sums.mannerRate);
    rate(C::sexyrate, sums.sexyRate);
  });
  return sums;
}
