#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "localserver/request_record.h"

namespace localserver {

// The request record and the log lines of one server; safe to use from any thread.
class Recorder {
 public:
  explicit Recorder(bool echo_log) : m_echo(echo_log) {}

  void record(RecordedRequest request);
  void log(std::string line);

  std::vector<RecordedRequest> requests() const;
  std::vector<std::string> log_lines() const;
  // Waits until at least `count` requests are recorded; false when the time ran out.
  bool wait_for_requests(size_t count, std::chrono::milliseconds timeout) const;
  void clear();  // forgets the requests, keeps the log

 private:
  bool m_echo;
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  std::vector<RecordedRequest> m_requests;
  std::vector<std::string> m_log;
};

}  // namespace localserver
