// Loading a game-data reply of realistic size against a plain memchr pass over the same
// bytes (one memchr call per ',', the most frequent separator).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>

#include "game/data/game_data_manager.h"
#include "localserver/gamedata/gamedata_fixture.h"

namespace {

const std::string& Reply() {
  static const std::string reply = localserver::GenerateSyntheticGameData(1, 1.0);
  return reply;
}

size_t MemchrPass(const std::string& text) {
  size_t hits = 0;
  const char* p = text.data();
  const char* end = p + text.size();
  while (const void* hit = std::memchr(p, ',', static_cast<size_t>(end - p))) {
    ++hits;
    p = static_cast<const char*>(hit) + 1;
  }
  return hits;
}

void Prepare() {
  GameDataManager::SetTextAssetSource(
      [](std::string_view) { return std::optional<std::string>("word"); });
  GameDataManager::LoadGameData(Reply());  // first load allocates the grids
  if (!GameDataManager::IsLoadData()) std::abort();
}

void BM_MemchrPass(benchmark::State& state) {
  const std::string& reply = Reply();
  for (auto _ : state) benchmark::DoNotOptimize(MemchrPass(reply));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}

void BM_LoadGameData(benchmark::State& state) {
  Prepare();
  const std::string& reply = Reply();
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = reply;  // the transport hands its reply over by move
    state.ResumeTiming();
    GameDataManager::LoadGameData(std::move(copy));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}

// Both passes in turn on the same bytes, with their speeds and the ratio as counters.
void BM_LoadVsMemchr(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Prepare();
  const std::string& reply = Reply();
  Clock::duration load{}, scan{};
  for (auto _ : state) {
    std::string copy = reply;
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(MemchrPass(reply));
    auto t1 = Clock::now();
    GameDataManager::LoadGameData(std::move(copy));
    auto t2 = Clock::now();
    scan += t1 - t0;
    load += t2 - t1;
  }
  const double mb =
      static_cast<double>(reply.size()) * static_cast<double>(state.iterations()) / 1e6;
  const double load_s = std::chrono::duration<double>(load).count();
  const double scan_s = std::chrono::duration<double>(scan).count();
  state.counters["reply_MB"] = static_cast<double>(reply.size()) / 1e6;
  state.counters["load_MB/s"] = mb / load_s;
  state.counters["memchr_MB/s"] = mb / scan_s;
  state.counters["load/memchr"] = load_s / scan_s;
}

BENCHMARK(BM_MemchrPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadVsMemchr)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
