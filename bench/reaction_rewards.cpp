// Applying a reply body of 1,000 reward reaction records (kind 119, a mix of row fly-ins,
// timed, store and queued values, their screens closed) against a memchr pass over the same
// bytes (one memchr call per '#').
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "bench/idle_stage.h"
#include "bench/memchr_pass.h"
#include "bench/support/checks.h"
#include "engine/core/log.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "support/harness/reply_entry.h"

namespace {

// The value whose goods wait in the date reward queue, which a closed screen does not stop.
constexpr int kQueuedValue = 15;

struct RewardBody {
  std::string text;
  // The goods of the queued records, in body order.
  std::deque<int32_t> queued;
};

RewardBody Body(int records) {
  static constexpr int kValues[] = {2, 8, 10, 12, 26, 27, 28, 42, 48, 9, 47, 0, 6, 13, 14, 37, 44, 45, 49, 50, 15, 25};
  RewardBody body;
  for (int i = 0; i < records; ++i) {
    const int value = kValues[i % std::size(kValues)];
    const int goods = i % 300 + 1;
    body.text += "119," + std::to_string(value) + ',' + std::to_string(i % 9 + 1) + '#' + std::to_string(goods) + '#' +
                 std::to_string(i * 37 % 100000) + '#' + std::to_string(i % 4) + '$';
    if (value == kQueuedValue) body.queued.push_back(goods);
  }
  return body;
}

using Stage = bench::IdleStage;

void BM_ReactionRewardsVsMemchr(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::warning);
  Stage stage;
  const RewardBody body = Body(static_cast<int>(state.range(0)));
  std::deque<int32_t>& queue = PartOf<GameManagerGirlsPart>(*stage.game).daterewardQueue;
  bool ok = true;
  bench::VersusMemchr(
      state, '#',
      [&] {
        queue.clear();
        return std::string_view(body.text);
      },
      [&] { ok = test_support::ReceiveDataST(*stage.game, body.text) != ReplyBodyResult::failed && ok; });
  state.counters["ns/record"] = state.counters["project_ms"] * 1e6 / static_cast<double>(state.range(0));
  // The last body's queued goods are the check that the records ran their steps.
  if (bench::Check(state, ok, "the body failed") &&
      bench::CheckCount(state, "date rewards queued by the body", queue.size(), body.queued.size())) {
    bench::Check(state, queue == body.queued, "the queued date rewards differ from the body's");
  }
}

BENCHMARK(BM_ReactionRewardsVsMemchr)->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace
