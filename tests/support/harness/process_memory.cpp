/*
 * Scans the kernel's status text for two counters; the peak reset is a write to this process's
 * clear_refs.
 */
#include "support/harness/process_memory.h"

#include <fstream>
#include <string>

namespace test_support {

Memory ProcessMemory() {
  Memory m;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // stoll skips the padding and stops at the unit: "VmRSS:   2048 kB" gives 2048 * 1024 =
    // 2097152 bytes.
    if (line.rfind("VmRSS:", 0) == 0) m.resident = std::stoll(line.substr(6)) * 1024;
    if (line.rfind("VmHWM:", 0) == 0) m.peak = std::stoll(line.substr(6)) * 1024;
  }
  return m;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace test_support
