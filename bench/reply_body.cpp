// Applying reply bodies of 1k to 100k records (slots, inventory adds, updates and deletes,
// chat lines, kinds that do nothing) against a plain memchr pass over the same bytes (one
// memchr call per '#', the most frequent separator).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

#include "bench/idle_stage.h"
#include "bench/memchr_pass.h"
#include "engine/core/log.h"
#include "game/guild/guild_social_states.h"
#include "game/ui/process_button_access.h"
#include "support/harness/reply_entry.h"

namespace {

// `count` records of one inventory kind: adds, then updates of the same keys, then deletes,
// so every pass over the body starts and ends with the inventory empty.
void Inventory(std::string& body, int kind, int fields, int keyField, int firstKey, int count) {
  for (const char* action : {"1", "2"}) {
    for (int r = 0; r < count; ++r) {
      body += std::to_string(kind) + ',' + action + ',';
      for (int f = 0; f < fields; ++f) {
        if (f > 0) body += '#';
        body += std::to_string(f == keyField ? firstKey + r : (r * 7 + f) % 1000);
      }
      body += '$';
    }
  }
  for (int r = 0; r < count; ++r) body += std::to_string(kind) + ",3," + std::to_string(firstKey + r) + '$';
}

// About `records` records in the mix of a large reply: slots, player texts, inventory adds,
// updates and deletes of four kinds, chat lines and kinds that do nothing.
std::string Body(int records) {
  const auto part = [records](int of20k) { return std::max(1, of20k * records / 20000); };
  std::string body;
  for (int i = 0; i < part(1000); ++i) body += "0," + std::to_string(i % 1000) + ',' + std::to_string(i * 13) + '$';
  for (int i = 0; i < part(150); ++i) body += "1," + std::to_string(i % 150) + ",text" + std::to_string(i) + '$';
  Inventory(body, 2, 7, 1, 1000000, part(2000));
  Inventory(body, 3, 6, 1, 2000000, part(2000));
  Inventory(body, 5, 19, 1, 4000000, part(1000));
  Inventory(body, 238, 7, 0, 7000000, part(800));
  for (int i = 0; i < part(1000); ++i) body += "113," + std::to_string(i) + ",0#sender#a chat line of some length$";
  for (int i = 0; i < part(500); ++i) body += "66,x,y,z$";
  return body;
}

const std::string& TheBody(int records) {
  static std::map<int, std::string> bodies;
  auto [it, made] = bodies.try_emplace(records);
  if (made) it->second = Body(records);
  return it->second;
}

using Stage = bench::IdleStage;

void BM_MemchrPass(benchmark::State& state) {
  const std::string& body = TheBody(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(bench::MemchrPass(body, '#'));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void BM_ReceiveDataST(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::warning);
  Stage stage;
  const std::string& body = TheBody(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (test_support::ReceiveDataST(*stage.game, body) != ReplyBodyResult::completed)
      state.SkipWithError("the body failed");
    GuildChatStateOf(*stage.ui).dicChatting.clear();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

// Both passes in turn on the same bytes, with their times and the ratio as counters. Argument:
// records in the body.
void BM_ApplyVsMemchr(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::warning);
  Stage stage;
  const std::string& body = TheBody(static_cast<int>(state.range(0)));
  bool ok = true;
  bench::VersusMemchr(
      state, '#',
      [&] {
        GuildChatStateOf(*stage.ui).dicChatting.clear();
        return std::string_view(body);
      },
      [&] { ok = test_support::ReceiveDataST(*stage.game, body) == ReplyBodyResult::completed && ok; });
  if (!ok) state.SkipWithError("the body failed");
  state.counters["ns/record"] = state.counters["project_ms"] * 1e6 / static_cast<double>(state.range(0));
}

BENCHMARK(BM_MemchrPass)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiveDataST)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyVsMemchr)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
