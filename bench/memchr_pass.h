#pragma once

#include <chrono>
#include <cstddef>
#include <cstring>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/support/cpu_time.h"

namespace bench {

// The yardstick of the parsing benchmarks: one memchr call per `sep` over the bytes.
inline size_t MemchrPass(std::string_view text, char sep) {
  size_t hits = 0;
  const char* p = text.data();
  const char* end = p + text.size();
  while (const void* hit = std::memchr(p, sep, static_cast<size_t>(end - p))) {
    ++hits;
    p = static_cast<const char*>(hit) + 1;
  }
  return hits;
}

// Times `work` and a memchr pass over the bytes it reads in turn in every iteration, so both see
// the same machine load, and reports the work's time, the pass's time and their ratio as
// counters, in wall time and in this thread's CPU time (`cpu_ratio`). `prepare` (untimed)
// readies the work and returns those bytes. An untimed pass first brings them into the caches,
// so the timed pass runs as warm as the work after it.
template <class Prepare, class Work>
void VersusMemchr(benchmark::State& state, char sep, Prepare prepare, Work work) {
  using Clock = std::chrono::steady_clock;
  Clock::duration spent{}, scan{};
  double spent_cpu = 0, scan_cpu = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string_view text = prepare();
    bytes = text.size();
    benchmark::DoNotOptimize(MemchrPass(text, sep));
    const double c0 = ThreadCpuSeconds();
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(MemchrPass(text, sep));
    auto t1 = Clock::now();
    const double c1 = ThreadCpuSeconds();
    work();
    auto t2 = Clock::now();
    const double c2 = ThreadCpuSeconds();
    scan += t1 - t0;
    spent += t2 - t1;
    scan_cpu += c1 - c0;
    spent_cpu += c2 - c1;
  }
  const double n = static_cast<double>(state.iterations());
  const double spent_s = std::chrono::duration<double>(spent).count();
  const double scan_s = std::chrono::duration<double>(scan).count();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["project_ms"] = spent_s * 1e3 / n;
  state.counters["memchr_ms"] = scan_s * 1e3 / n;
  state.counters["ratio"] = spent_s / scan_s;
  state.counters["project_cpu_ms"] = spent_cpu * 1e3 / n;
  state.counters["memchr_cpu_ms"] = scan_cpu * 1e3 / n;
  state.counters["cpu_ratio"] = spent_cpu / scan_cpu;
}

}  // namespace bench
