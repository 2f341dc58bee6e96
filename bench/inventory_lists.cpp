// Building the items tab's list from the player state: N items over 80 item kinds of
// grades 4 to 7, half of them copies of one item at one level, so that most keys are raised
// past each other. The memory tab's list: N owned girls over 60 girl kinds, half of them
// copies of one girl at one level, so that most powers are raised past each other. The cost
// must stay near-linear (one sort per build on top).
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/checks.h"
#include "bench/support/game_wiring.h"
#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/items/inventory_items.h"
#include "game/items/inventory_memory.h"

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

// Loads the item table and gives `player` items 1 to N with the ids and levels `kind` picks;
// false (the run skipped) when the table is refused.
template <class Kind>
bool ItemsOf(benchmark::State& state, playerinfo& player, Kind kind) {
  eng::set_log_level(eng::LogLevel::error);
  GDM::itemTemplate.Blank(ItemTable());
  if (!GDM::SetData(ItemTable(), GDM::itemTemplate)) {
    state.SkipWithError("item table refused");
    return false;
  }
  const auto n = static_cast<int32_t>(state.range(0));
  for (int32_t unique = 1; unique <= n; ++unique) {
    playerinfo::ItemRecord r{};
    const auto [id, level] = kind(unique);
    r[Rec::id] = id;
    r[Rec::UniqueIndex] = unique;
    r[Rec::level] = level;
    player.inventory_item[unique] = r;
  }
  return true;
}

void BM_BuildItemList(benchmark::State& state) {
  bench::GameWiring wiring;
  playerinfo player;
  if (!ItemsOf(state, player, [](int32_t u) { return std::pair{u % 2 == 0 ? 10 : u % 80 + 1, u % 5 + 1}; })) return;
  size_t rows = 0;
  for (auto _ : state) {
    inventory::ItemList list = inventory::BuildItemList(player, 0);
    benchmark::DoNotOptimize(list.rows.data());
    rows = list.rows.size();
  }
  state.SetComplexityN(state.range(0));
  bench::CheckCount(state, "rows of the item list", rows, static_cast<size_t>(state.range(0)));
}
BENCHMARK(BM_BuildItemList)->RangeMultiplier(2)->Range(250, 4000)->Complexity(benchmark::oNLogN);

// The items tab's red dot, as every inventory build asks it: N items below their cap and no
// level-1 item to spend, so no item stops the walk early.
void BM_ItemDot(benchmark::State& state) {
  bench::GameWiring wiring;
  playerinfo player;
  if (!ItemsOf(state, player, [](int32_t u) { return std::pair{u % 80 + 1, u % 3 + 2}; })) return;
  bool dot = true;
  for (auto _ : state) {
    dot = inventory::AnyUpgradeNow(player);
    benchmark::DoNotOptimize(dot);
  }
  state.SetComplexityN(state.range(0));
  // The walk read the items' rows and, with no material to spend, found nothing.
  if (bench::Check(state, GDM::itemTemplate(80, GDM::itemTemplate_::ID) == "80", "the item table lacks its rows")) {
    bench::Check(state, !dot, "the red dot found an item to upgrade without a material");
  }
}
BENCHMARK(BM_ItemDot)->RangeMultiplier(2)->Range(250, 4000)->Complexity(benchmark::oN);

// The girl table's text: 60 rows of 66 cells, type, grade, group and the three stats set.
const std::string& GirlTable() {
  static const std::string text = [] {
    std::string out;
    for (int id = 1; id <= 60; ++id) {
      out += "&" + std::to_string(id) + "," + std::to_string(id % 4) + "," + std::to_string(id % 4 + 4) + "," +
             std::to_string(id % 6 + 1) + ",,,,,,," + std::to_string(100 + id) + "," + std::to_string(90 + id) + "," +
             std::to_string(80 + id);
      for (int c = 13; c < 66; ++c) out += ",";
    }
    return out;
  }();
  return text;
}

// Loads the girl table and gives `player` girls 1 to N; false (the run skipped) when the
// table is refused.
bool GirlsOf(benchmark::State& state, playerinfo& player) {
  eng::set_log_level(eng::LogLevel::error);
  GDM::somegirlTemplate.Blank(GirlTable());
  if (!GDM::SetData(GirlTable(), GDM::somegirlTemplate)) {
    state.SkipWithError("girl table refused");
    return false;
  }
  using F = playerinfo::ST_Inventory_memory;
  const auto n = static_cast<int32_t>(state.range(0));
  for (int32_t index = 1; index <= n; ++index) {
    playerinfo::MemoryRecord r{};
    r.set(F::id, std::to_string(index % 2 == 0 ? 10 : index % 60 + 1));
    r.set(F::index, std::to_string(index));
    r.set(F::level, std::to_string(index % 2 == 0 ? 3 : index % 5 + 1));
    r.set(F::skillfriendship, "0");
    player.inventory_memory[index] = r;
  }
  return true;
}

void BM_BuildMemoryList(benchmark::State& state) {
  bench::GameWiring wiring;
  playerinfo player;
  if (!GirlsOf(state, player)) return;
  const std::map<std::string, bool> none;
  size_t rows = 0;
  for (auto _ : state) {
    auto list = inventory::BuildMemoryList(player, 0, none);
    benchmark::DoNotOptimize(list.rows.data());
    rows = list.rows.size();
  }
  state.SetComplexityN(state.range(0));
  bench::CheckCount(state, "rows of the memory list", rows, static_cast<size_t>(state.range(0)));
}
BENCHMARK(BM_BuildMemoryList)->RangeMultiplier(2)->Range(125, 2000)->Complexity(benchmark::oNLogN);

// The memory tab of a large account: its list and the totals and bulk lists under it.
void BM_MemoryTab(benchmark::State& state) {
  bench::GameWiring wiring;
  playerinfo player;
  if (!GirlsOf(state, player)) return;
  const std::vector<std::string> joined = {"7", "8"};
  size_t rows = 0;
  for (auto _ : state) {
    inventory::MemoryList list = inventory::BuildMemoryList(player, 0, {}, joined);
    benchmark::DoNotOptimize(list.totals.bulk.data());
    rows = list.rows.size();
  }
  bench::CheckCount(state, "rows of the memory tab", rows, static_cast<size_t>(state.range(0)));
}
BENCHMARK(BM_MemoryTab)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
