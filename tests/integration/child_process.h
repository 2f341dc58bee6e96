#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace integration {

struct ChildResult {
  bool exited = false;  // false: killed at the deadline
  int status = -1;      // the exit status when it exited
  std::string out;      // what it wrote to its stdout (a pipe) and stderr
  std::string err;
};

// Runs `program` with `args`, its stdout and stderr pipes and its stdin empty, until it
// exits or `deadline` passes (then it is killed). Never throws.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     std::chrono::milliseconds deadline);

}  // namespace integration
