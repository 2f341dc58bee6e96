// A reply body of 20,000 UI-action records (a switch to the lobby, the lobby's last-event
// reward that rebuilds its menu, the zero package offer), about 1 MB, applied on the game
// stage in the lobby, then the frame that frees what it tore down and the frames that answer
// the requests it sent. Counters: the growth of the resident set over the run (from the
// process's peak, so run one process per figure) and the objects alive after it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/first_run.h"
#include "bench/lobby_stage.h"
#include "bench/support/checks.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/net/game_manager_access.h"
#include "support/harness/observers.h"
#include "support/harness/process_memory.h"
#include "support/harness/reply_entry.h"
#include "support/harness/stage.h"

namespace {

std::string Body(int records) {
  // Three records a round, each padded to the length the server writes them at.
  const std::string round = "102,10,0,lobby" + std::string(30, ' ') + "$47,0,1#2#3" + std::string(30, ' ') +
                            "$273,1,0" + std::string(30, ' ') + '$';
  std::string body;
  for (int r = 0; r < records; r += 3) body += round;
  return body;
}

void BM_UIActionBody(benchmark::State& state) {
  static bool ran = false;
  if (!bench::FirstRunOfProcess(state, ran)) return;
  eng::set_log_level(eng::LogLevel::error);
  const std::string body = Body(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const bool reached = bench::InLobby(state, [&](eng::World& world, test_support::GameStage& stage) {
      const long long rssBefore = test_support::ProcessMemory().resident;
      test_support::ScreenSwitchObserver screens;
      const auto t0 = std::chrono::steady_clock::now();
      const ReplyBodyResult applied = test_support::ReceiveDataST(*LiveGameManager(), body);
      test_support::RunFrames(world, [&] { return stage.Settled(); }, 600);
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      state.counters["peak_growth_MB"] =
          static_cast<double>(test_support::ProcessMemory().peak - rssBefore) / (1024.0 * 1024.0);
      state.counters["objects"] = static_cast<double>(world.object_count());
      // The body's records ran: it switched to the lobby.
      if (bench::Check(state, applied != ReplyBodyResult::failed, "the body failed")) {
        bench::Check(state, !screens.switches().empty(), "the body switched no screen");
      }
    });
    if (!reached) break;
  }
  state.counters["body_MB"] = static_cast<double>(body.size()) / 1e6;
}
BENCHMARK(BM_UIActionBody)->Arg(20'000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
