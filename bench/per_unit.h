#pragma once

#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

namespace bench {

// Wall time per unit of work (a hit, a duel) over one run's timed loop, as a plain number in
// the unit the counter's name gives: an inverted rate counter would print seconds. Start it
// right before the loop.
class PerUnit {
 public:
  // `perSecond`: 1e9 for nanoseconds, 1e6 for microseconds.
  void Report(benchmark::State& state, const char* counter, int64_t units, double perSecond) const {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    state.counters[counter] = units > 0 ? seconds * perSecond / static_cast<double>(units) : 0.0;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace bench
