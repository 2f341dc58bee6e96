#pragma once

#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

namespace bench {

// The checks a benchmark runs outside its timed loop that its work happened (the records
// applied, the hits made). A failed check skips the run with an error naming what is
// missing, which makes the program exit non-zero (bench/support/main.cpp); the first
// failure of a run is the one reported. Each returns whether it held.
inline bool Check(benchmark::State& state, bool held, std::string_view what) {
  if (!held && !state.error_occurred()) state.SkipWithError(std::string(what).c_str());
  return held;
}

// That `what` counts `expected`; the error says how many it counts.
template <class Count>
bool CheckCount(benchmark::State& state, std::string_view what, Count actual, Count expected) {
  if (actual == expected) return true;
  return Check(state, false, std::string(what) + ": " + std::to_string(actual) + " where " +
                                 std::to_string(expected) + " were expected");
}

}  // namespace bench
