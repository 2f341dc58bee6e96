#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// A first load is first once per process: a repeated run (--benchmark_repetitions) would
// time a later one and fold it into the figures, so it reports an error instead. `ran` is
// the benchmark's own flag. Run one process per figure.
inline bool FirstRunOfProcess(benchmark::State& state, bool& ran) {
  if (ran) {
    state.SkipWithError("not the process's first load: run one process per figure");
    return false;
  }
  ran = true;
  return true;
}

}  // namespace bench
