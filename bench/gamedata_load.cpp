// Loading game-data replies against a plain memchr pass over the same bytes (one memchr
// call per ',', the most frequent separator): the fixture tables as the first load of the
// process and as a later one, and a synthetic reply of realistic size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "bench/first_run.h"
#include "bench/memchr_pass.h"
#include "bench/support/checks.h"
#include "bench/support/game_wiring.h"
#include "game/data/game_data_manager.h"
#include "localserver/gamedata/gamedata_fixture.h"

namespace {

const std::string& Synthetic() {
  static const std::string reply = localserver::GenerateSyntheticGameData(1, 1.0);
  return reply;
}

const std::string& Fixture() {
  static const std::string reply = [] {
    std::string error;
    std::string text = localserver::BuildGameDataReply(GC_SOURCE_DIR "/content/fixtures", &error);
    if (text.empty()) {
      std::fprintf(stderr, "fixture tables: %s\n", error.c_str());
      std::abort();
    }
    return text;
  }();
  return reply;
}

void InstallWords() {
  GameDataManager::SetTextAssetSource(
      [](std::string_view) { return std::optional<std::string>("word"); });
}

// Outside the timed loop: the last load took the tables in.
void CheckLoaded(benchmark::State& state) {
  int64_t rows = 0;
  for (const GameGridBase* grid : GameDataManager::GameTables()) rows += grid->Rows();
  if (bench::Check(state, GameDataManager::IsLoadData(), "the game data did not load")) {
    bench::Check(state, rows > 0, "the loaded tables hold no row");
  }
}

void Load(const std::string& reply) {
  GameDataManager::LoadGameData(reply);
  if (!GameDataManager::IsLoadData()) std::abort();
}

// The first load of the process: the grids have never been touched. Registered first, so
// it runs before anything else loads; one iteration only, since a second is no longer first.
void BM_FixtureFirstLoad(benchmark::State& state) {
  static bool ran = false;
  if (!bench::FirstRunOfProcess(state, ran)) return;
  bench::GameWiring wiring;
  InstallWords();
  const std::string& reply = Fixture();
  std::string copy;
  bench::VersusMemchr(state, ',', [&] { return std::string_view(copy = reply); },
                      [&] { GameDataManager::LoadGameData(std::move(copy)); });
  CheckLoaded(state);
}

// A later load of the fixture tables over grids that an earlier load filled.
void BM_FixtureLoad(benchmark::State& state) {
  bench::GameWiring wiring;
  InstallWords();
  const std::string& reply = Fixture();
  Load(Synthetic());  // the previous load wrote many more rows than this one
  Load(reply);
  std::string copy;
  bench::VersusMemchr(state, ',', [&] { return std::string_view(copy = reply); },
                      [&] { GameDataManager::LoadGameData(std::move(copy)); });
  CheckLoaded(state);
}

void BM_MemchrPass(benchmark::State& state) {
  const std::string& reply = Synthetic();
  for (auto _ : state) benchmark::DoNotOptimize(bench::MemchrPass(reply, ','));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}

void BM_LoadGameData(benchmark::State& state) {
  bench::GameWiring wiring;
  InstallWords();
  const std::string& reply = Synthetic();
  Load(reply);
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = reply;  // the transport hands its reply over by move
    state.ResumeTiming();
    GameDataManager::LoadGameData(std::move(copy));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
  CheckLoaded(state);
}

// Both passes in turn on the same bytes of the synthetic reply.
void BM_LoadVsMemchr(benchmark::State& state) {
  bench::GameWiring wiring;
  InstallWords();
  const std::string& reply = Synthetic();
  Load(reply);
  std::string copy;
  bench::VersusMemchr(state, ',', [&] { return std::string_view(copy = reply); },
                      [&] { GameDataManager::LoadGameData(std::move(copy)); });
  // What the tables hold: their cell storage and the reply they point into.
  size_t storage = 0;
  for (const GameGridBase* grid : GameDataManager::GameTables()) storage += grid->StorageBytes();
  state.counters["tables/reply"] =
      static_cast<double>(storage + reply.size()) / static_cast<double>(reply.size());
  CheckLoaded(state);
}

BENCHMARK(BM_FixtureFirstLoad)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixtureLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemchrPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadVsMemchr)->Unit(benchmark::kMillisecond);

}  // namespace
