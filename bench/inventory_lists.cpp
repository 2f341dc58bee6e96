// Building the items tab's list from the player state: N items over 80 item kinds of
// grades 4 to 7, half of them copies of one item at one level, so that most keys are raised
// past each other. The cost must stay near-linear (one sort per build on top).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/items/inventory_items.h"

namespace {

using GDM = GameDataManager;
using Rec = playerinfo::ST_Inventory_items;

// The item table's text: 80 rows of 45 cells, type, bigtype and grade set.
const std::string& ItemTable() {
  static const std::string text = [] {
    std::string out;
    for (int id = 1; id <= 80; ++id) {
      out += "&" + std::to_string(id) + "," + std::to_string(id % 3 + 1) + ",1," + std::to_string(id % 4 + 4);
      for (int c = 4; c < 45; ++c) out += ",";
    }
    return out;
  }();
  return text;
}

void BM_BuildItemList(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::error);
  GDM::itemTemplate.Blank(ItemTable());
  if (!GDM::SetData(ItemTable(), GDM::itemTemplate)) {
    state.SkipWithError("item table refused");
    return;
  }
  playerinfo player;
  const auto n = static_cast<int32_t>(state.range(0));
  for (int32_t unique = 1; unique <= n; ++unique) {
    playerinfo::ItemRecord r{};
    r[Rec::id] = unique % 2 == 0 ? 10 : unique % 80 + 1;
    r[Rec::UniqueIndex] = unique;
    r[Rec::level] = unique % 5 + 1;
    player.inventory_item[unique] = r;
  }
  for (auto _ : state) {
    inventory::ItemList list = inventory::BuildItemList(player, 0);
    benchmark::DoNotOptimize(list.rows.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildItemList)->RangeMultiplier(2)->Range(250, 4000)->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
