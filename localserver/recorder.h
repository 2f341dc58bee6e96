#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "localserver/request_record.h"

namespace localserver {

// The request record and the log lines of one server; safe to use from any thread. Both
// are bounded, so a long run or a flood of requests cannot grow them without end: the
// record keeps the newest requests within a count and a byte budget (fields, path and
// reply text), the log its newest lines. The newest request is always kept.
class Recorder {
 public:
  struct Limits {
    size_t requests = 10'000;
    size_t request_bytes = 64u << 20;
    size_t log_lines = 10'000;
  };
  explicit Recorder(bool echo_log) : Recorder(echo_log, Limits{}) {}
  Recorder(bool echo_log, Limits limits) : m_echo(echo_log), m_limits(limits) {}

  void record(RecordedRequest request);
  void log(std::string line);

  // The requests kept, oldest first.
  std::vector<RecordedRequest> requests() const;
  std::vector<std::string> log_lines() const;
  // Waits until at least `count` requests were recorded since the last clear (those that
  // the bounds dropped count too); false when the time ran out.
  bool wait_for_requests(size_t count, std::chrono::milliseconds timeout) const;
  void clear();  // forgets the requests, keeps the log

 private:
  bool m_echo;
  Limits m_limits;
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  std::deque<RecordedRequest> m_requests;
  size_t m_requestBytes = 0;
  size_t m_recorded = 0;  // since the last clear
  std::deque<std::string> m_log;
};

}  // namespace localserver
