// The zero package's diamond offers asked for from the lobby, answered with a body whose
// records (the event start, the offers, the page redraw) are copied 20,000 times: each
// redraw tears down the page's offer list and builds it again, and what it tears down is
// freed only when the frame ends. Time: from the request to the frame that frees the
// torn-down objects. The resident set's growth over that span (its peak, reset before the
// request) must stay within 10 MB, else the run fails.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/first_run.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/game_statics.h"
#include "game/shop/packages/process_button_package_pages_part.h"
#include "game/ui/process_button_access.h"
#include "localserver/reply_script.h"
#include "support/harness/stage.h"

namespace {

constexpr double kGrowthLimitMB = 10;

// The resident set ("VmRSS") or its peak ("VmHWM") in kB.
double StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::string_view(field).size() + 1);
  }
  return 0;
}

// Lets the peak start again from the present resident set.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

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
    ResetGameStatics();
    {
      eng::World world;
      test_support::GameStage stage(world);
      stage.Build();
      if (!test_support::RunFrames(world, test_support::GameStage::Started) ||
          !test_support::RunFrames(world, [&] { return stage.Settled(); })) {
        state.SkipWithError("the game did not reach the lobby");
        break;
      }
      stage.peer().add_game_script(DiamondOffers(copies));
      ResetPeak();
      const double rssBefore = StatusKb("VmRSS:");
      const auto t0 = std::chrono::steady_clock::now();
      PartOf<ProcessButtonPackagePagesPart>(*LiveProcessButton()).OpenZeroPackage("1");
      const bool settled = test_support::RunFrames(world, [&] { return stage.Settled(); });
      world.frame(test_support::kFrame);
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      growthMB = (StatusKb("VmHWM:") - rssBefore) / 1024.0;
      state.counters["objects"] = static_cast<double>(world.object_count());
      stage.Release();
      if (!settled) {
        state.SkipWithError("the reply was not handled");
        break;
      }
    }
    ResetGameStatics();
  }
  state.counters["peak_growth_MB"] = growthMB;
  if (growthMB > kGrowthLimitMB) {
    state.SkipWithError(("the body grew the resident set by " + std::to_string(growthMB) + " MB, past 10 MB").c_str());
  }
}
BENCHMARK(BM_ZeroPackageBody)->Arg(20'000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
