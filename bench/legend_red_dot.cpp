// The legend dungeon's off-screen check: every red-dot update rebuilds the team of each open
// dungeon from the whole inventory (admission, the power formula, placing, the team-buff
// limit, the team build) and walks the attack list. N owned girls over 60 girl kinds of
// grade 7, half of them copies of one girl at one level, so that most powers are raised past
// each other; the attack list names 15 of them.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/idle_stage.h"
#include "bench/support/checks.h"
#include "engine/core/log.h"
#include "game/battle/boss/battlefield_legend_dungeon.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/worldmap/process_button_legend_dungeon_part.h"

namespace {

using GDM = GameDataManager;
using Mem = playerinfo::ST_Inventory_memory;

// The girl table's text: 60 rows of 66 cells, type 1, grade 7, groups 0 to 9, stats by id.
const std::string& GirlTable() {
  static const std::string text = [] {
    std::string out;
    for (int id = 1; id <= 60; ++id) {
      const std::string stat = std::to_string(100 + id * 7);
      out += "&" + std::to_string(id) + ",1,7," + std::to_string(id % 10);
      for (int c = 4; c < 10; ++c) out += ",";
      out += "," + stat + "," + stat + "," + stat;
      for (int c = 13; c < 66; ++c) out += ",";
    }
    return out;
  }();
  return text;
}

void BM_LegendOffScreenEndOfTurn(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::error);
  // The stage first: making it resets the tables.
  bench::IdleStage stage;
  GDM::somegirlTemplate.Blank(GirlTable());
  if (!GDM::SetData(GirlTable(), GDM::somegirlTemplate)) {
    state.SkipWithError("girl table refused");
    return;
  }
  playerinfo& player = Player(*stage.game);
  const auto n = static_cast<int32_t>(state.range(0));
  std::string attend;
  for (int32_t unique = 1; unique <= n; ++unique) {
    playerinfo::MemoryRecord r{};
    const bool copy = unique % 2 == 0;
    r.set(Mem::id, std::to_string(copy ? 7 : unique % 60 + 1));
    r.set(Mem::index, std::to_string(unique));
    r.set(Mem::level, copy ? "3" : std::to_string(unique % 5 + 1));
    player.inventory_memory[unique] = r;
    if (unique <= 15) attend += std::to_string(unique) + "_1*";
  }
  PartOf<ProcessButtonLegendDungeonPart>(*stage.ui).legenddungeonUserInfo[1] = attend + "#0#0#0#0#0*0*0*0#1#0#0";
  auto& legend = stage.world.create("BattleFieldLegendDungeon").add<BattleFieldLegendDungeon>();
  for (auto _ : state) benchmark::DoNotOptimize(legend.IsEndTurn(1, false));
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
  // The check built the dungeon's team from the inventory.
  const auto team = legend.MyTeamForReddot.find(static_cast<BattleFieldLegendDungeon::Type>(1));
  bench::Check(state, team != legend.MyTeamForReddot.end() && !team->second.girlObjects.empty(),
               "the red-dot check built no team from the inventory");
}
BENCHMARK(BM_LegendOffScreenEndOfTurn)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

}  // namespace
