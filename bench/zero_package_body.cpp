// The zero package's diamond offers asked for from the lobby, answered with a body whose
// records (the event start, the offers, the page redraw) are copied 20,000 times: each
// redraw tears down the page's offer list and builds it again, and what it tears down is
// freed only when the frame ends. Time: from the request to the frame that frees the
// torn-down objects. The resident set's growth over that span (its peak, reset before the
// request) must stay within 10 MB, else the run fails.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/first_run.h"
#include "bench/lobby_stage.h"
#include "bench/support/checks.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_access.h"
#include "localserver/reply_script.h"
#include "support/harness/process_memory.h"
#include "support/harness/stage.h"

namespace {

constexpr double kGrowthLimitMB = 10;

localserver::ReplyScript DiamondOffers(int copies) {
  localserver::ReplyScript script;
  script.kind = 40;
  script.sub = 339;
  script.header = "40,True,339";
  for (int i = 0; i < copies; ++i) {
    script.body.push_back("1,101,{today} 00:00:00");
    script.body.push_back("1,102,1#2");
    script.body.push_back("273,1,");
  }
  return script;
}

void BM_ZeroPackageBody(benchmark::State& state) {
  static bool ran = false;
  if (!bench::FirstRunOfProcess(state, ran)) return;
  eng::set_log_level(eng::LogLevel::error);
  const int copies = static_cast<int>(state.range(0));
  double growthMB = 0;
  for (auto _ : state) {
    const bool reached = bench::InLobby(state, [&](eng::World& world, test_support::GameStage& stage) {
      stage.peer().add_game_script(DiamondOffers(copies));
      test_support::ResetPeakMemory();
      const long long rssBefore = test_support::ProcessMemory().resident;
      const auto t0 = std::chrono::steady_clock::now();
      ProcessButton& ui = *LiveProcessButton();
      PartOf<ProcessButtonPackagePagesPart>(ui).OpenZeroPackage("1");
      const bool settled = test_support::RunFrames(world, [&] { return stage.Settled(); });
      world.frame(test_support::kFrame);
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      growthMB = static_cast<double>(test_support::ProcessMemory().peak - rssBefore) / (1024.0 * 1024.0);
      state.counters["objects"] = static_cast<double>(world.object_count());
      // The request was answered and its page stands.
      if (bench::Check(state, settled, "the reply was not handled")) {
        bench::Check(state, PartOf<ProcessButtonScreensPart>(ui).ZeroPackageObj.alive(), "the offers page is not open");
      }
    });
    if (!reached) break;
  }
  state.counters["peak_growth_MB"] = growthMB;
#if !defined(__SANITIZE_ADDRESS__)
  // The sanitizers' shadow memory and quarantine grow with every allocation: the bound is the
  // plain build's.
  bench::Check(state, growthMB <= kGrowthLimitMB,
               "the body grew the resident set by " + std::to_string(growthMB) + " MB, past 10 MB");
#endif
}
BENCHMARK(BM_ZeroPackageBody)->Arg(20'000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

