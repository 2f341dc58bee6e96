// Applying a reply body of 1,000 reward reaction records (kind 119, a mix of row fly-ins,
// timed, store and queued values, their screens closed) against a memchr pass over the same
// bytes (one memchr call per '#').
#include <benchmark/benchmark.h>

#include <string>

#include "bench/idle_stage.h"
#include "bench/memchr_pass.h"
#include "engine/core/log.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "support/harness/reply_entry.h"

namespace {

std::string Body(int records) {
  static constexpr int kValues[] = {2, 8, 10, 12, 26, 27, 28, 42, 48, 9, 47, 0, 6, 13, 14, 37, 44, 45, 49, 50, 15, 25};
  std::string body;
  for (int i = 0; i < records; ++i) {
    const int value = kValues[i % std::size(kValues)];
    body += "119," + std::to_string(value) + ',' + std::to_string(i % 9 + 1) + '#' + std::to_string(i % 300 + 1) + '#' +
            std::to_string(i * 37 % 100000) + '#' + std::to_string(i % 4) + '$';
  }
  return body;
}

using Stage = bench::IdleStage;

void BM_ReactionRewardsVsMemchr(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::warning);
  Stage stage;
  const std::string body = Body(static_cast<int>(state.range(0)));
  bool ok = true;
  bench::VersusMemchr(
      state, '#',
      [&] {
        PartOf<GameManagerGirlsPart>(*stage.game).daterewardQueue.clear();
        return std::string_view(body);
      },
      [&] { ok = test_support::ReceiveDataST(*stage.game, body) != ReplyBodyResult::failed && ok; });
  if (!ok) state.SkipWithError("the body failed");
  state.counters["ns/record"] = state.counters["project_ms"] * 1e6 / static_cast<double>(state.range(0));
}

BENCHMARK(BM_ReactionRewardsVsMemchr)->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
