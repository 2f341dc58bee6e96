#include "localserver/recorder.h"

#include <cstdio>

namespace localserver {

void Recorder::record(RecordedRequest request) {
  {
    std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
  }
  m_changed.notify_all();
}

void Recorder::log(std::string line) {
  if (m_echo) std::fprintf(stderr, "localserver: %s\n", line.c_str());
  std::lock_guard lock(m_mutex);
  m_log.push_back(std::move(line));
}

std::vector<RecordedRequest> Recorder::requests() const {
  std::lock_guard lock(m_mutex);
  return m_requests;
}

std::vector<std::string> Recorder::log_lines() const {
  std::lock_guard lock(m_mutex);
  return m_log;
}

bool Recorder::wait_for_requests(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(m_mutex);
  return m_changed.wait_for(lock, timeout, [&] { return m_requests.size() >= count; });
}

void Recorder::clear() {
  std::lock_guard lock(m_mutex);
  m_requests.clear();
}

}  // namespace localserver
