/*
 * Keeps one server's requests and log lines in two queues under a single mutex. Recording adds a
 * request, trims the oldest ones to the limits and wakes the waiting threads; readers get copies,
 * so they hold no lock afterwards.
 */
#include "localserver/recorder.h"

#include <cstdio>

namespace localserver {

namespace {

size_t BytesOf(const RecordedRequest& r) {
  size_t n = r.server_id.size() + r.method.size() + r.path.size() + r.reply.size();
  for (const FormField& f : r.fields) n += f.name.size() + f.value.size();
  return n;
}

}  // namespace

void Recorder::record(RecordedRequest request) {
  {
    std::lock_guard lock(m_mutex);
    // Counted before the move below, which may leave the request's strings empty.
    m_requestBytes += BytesOf(request);
    m_requests.push_back(std::move(request));
    ++m_recorded;
    // Stopping at one entry keeps the newest request even when it alone exceeds the byte budget.
    while (m_requests.size() > 1 &&
           (m_requests.size() > m_limits.requests || m_requestBytes > m_limits.request_bytes)) {
      m_requestBytes -= BytesOf(m_requests.front());
      m_requests.pop_front();
    }
  }
  m_changed.notify_all();
}

void Recorder::log(std::string line) {
  if (m_echo) std::fprintf(stderr, "localserver: %s\n", line.c_str());
  std::lock_guard lock(m_mutex);
  m_log.push_back(std::move(line));
  while (m_log.size() > m_limits.log_lines) m_log.pop_front();
}

std::vector<RecordedRequest> Recorder::requests() const {
  std::lock_guard lock(m_mutex);
  return {m_requests.begin(), m_requests.end()};
}

std::vector<std::string> Recorder::log_lines() const {
  std::lock_guard lock(m_mutex);
  return {m_log.begin(), m_log.end()};
}

bool Recorder::wait_for_requests(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(m_mutex);
  // Tests the running count, not the queue's size, which trimming holds down.
  return m_changed.wait_for(lock, timeout, [&] { return m_recorded >= count; });
}

void Recorder::clear() {
  std::lock_guard lock(m_mutex);
  m_requests.clear();
  m_requestBytes = 0;
  m_recorded = 0;
}

}  // namespace localserver
