#pragma once
// This process's memory as the kernel counts it (/proc/self/status), for tests and
// benchmarks that bound what a piece of work costs. Plain C++: usable without a test
// framework.

namespace test_support {

// The resident set now and its peak so far (VmRSS, VmHWM), in bytes; -1 where unknown.
struct Memory {
  long long resident = -1;
  long long peak = -1;
};
Memory ProcessMemory();

// Lets the peak start again from the present resident set, so that a later peak is the
// work's own; without effect where the kernel does not offer it.
void ResetPeakMemory();

}  // namespace test_support
