#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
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

// A child left running while the test talks to it: started like RunChild's, its output
// read while the test waits on it, stopped by a signal. Killed when the object goes.
class LiveChild {
 public:
  // `env`, when it holds any, is the child's whole environment; else it inherits this one.
  LiveChild(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& env = {});
  ~LiveChild();
  LiveChild(const LiveChild&) = delete;
  LiveChild& operator=(const LiveChild&) = delete;

  bool started() const { return m_pid > 0; }
  // Reads its output until its stdout holds `text`, it exits or `deadline` passes; whether
  // the text came.
  bool WaitForOut(const std::string& text, std::chrono::milliseconds deadline);
  // The same for its stderr.
  bool WaitForErr(const std::string& text, std::chrono::milliseconds deadline);
  // Waits up to `deadline` for it to exit by itself; as StopWith.
  std::optional<int> WaitForExit(std::chrono::milliseconds deadline);
  // Sends it `signal` (0: none) and waits up to `deadline` for it to exit; its exit status, none when
  // it did not exit in time (it is killed then) or died of a signal.
  std::optional<int> StopWith(int signal, std::chrono::milliseconds deadline);
  const std::string& out() const { return m_out; }
  const std::string& err() const { return m_err; }

 private:
  bool WaitFor(const std::string& sink, const std::string& text, std::chrono::milliseconds deadline);
  // Reads what is there within `millis`; false once both pipes are closed.
  bool Pump(int millis);

  pid_t m_pid = -1;
  int m_outFd = -1, m_errFd = -1;
  std::string m_out, m_err;
  bool m_reaped = false;
};

}  // namespace integration
