#pragma once
// The HTTP library's server with connections of our own, for every server of this system
// that listens on a port (the local server, the view). What it guarantees:
// - one thread a connection and one request a connection; at most `max_requests` requests
//   are read or answered at once and the next connection gets 503 before it is read;
// - a stream (a GET whose answer stays open, see `Stream`) leaves the request count for a
//   count of its own, capped by `max_streams`, once its route takes it (while its head is
//   read it holds a request's place), so open streams never take a request's place;
// - each request is read within its deadline (else 408), its head within the head caps
//   (else 431), its body within `max_body` (else 413), and every refusal, the library's own
//   too (a malformed request, a path no route takes), goes out with the body the owner
//   gives and a log line through the owner's callback;
// - the port is this server's alone (no port sharing between processes), accepted sockets
//   send at once (no Nagle delay), and Stop() closes every open connection and stream now.
// The sum of the two caps is what the server may hold open; keep it far below the process's
// descriptor limit, so the rest of the process can still open sockets and files.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>

namespace netserver {

struct Limits {
  int max_requests = 256;
  int max_streams = 0;
  std::chrono::milliseconds request_deadline{10'000};
  int max_header_lines = 100;
  std::size_t max_header_line = 8 << 10;
  std::size_t max_header_bytes = 64 << 10;
  std::size_t max_body = 1 << 20;
};

// A refusal's answer as its owner speaks it.
struct RefusalText {
  std::string content_type;
  std::string body;
};

struct Hooks {
  // One line for each refusal; called from the server's threads, at once.
  std::function<void(std::string_view line)> log;
  // The body of a refusal with `status`, saying `why`.
  std::function<RefusalText(int status, std::string_view why)> refusal;
};

class GuardedServer final : public httplib::Server {
 public:
  GuardedServer(Limits limits, Hooks hooks);
  ~GuardedServer() override;
  GuardedServer(const GuardedServer&) = delete;
  GuardedServer& operator=(const GuardedServer&) = delete;

  // Listens on host:port (0: a free port) and serves on a thread of its own; returns once it
  // answers. False with `error` set ("cannot listen on HOST:PORT: the port is in use") when
  // the port cannot be had, also when another process listens there.
  bool Start(const std::string& host, int port, std::string* error);
  // Ends every open connection and stream and joins the threads; harmless when not running.
  // A stopped server is not started again.
  void Stop();
  int port() const { return m_port; }

  // A GET route that answers with a stream. Past `max_streams` open streams it answers 503
  // without calling `handler`. A stream's content provider must return soon once its sink
  // no longer takes writes, and must not wait long between two writes (a keep-alive when it
  // has nothing to say): a peer that has gone is noticed by the write that fails, and
  // Stop() ends the stream at its next write.
  void Stream(const std::string& pattern, Handler handler);

  // The body and type a refusal with `status` gets, for routes that refuse by themselves.
  void Refuse(httplib::Response& res, int status, std::string_view why) const;

  int open_requests() const { return m_requests; }
  int open_streams() const { return m_streams; }

 private:
  class ThreadEach;

  bool process_and_close_socket(socket_t sock) override;
  bool TakeStreamPlace();
  void CloseAll();
  void Log(std::string_view line) const;
  RefusalText RefusalFor(int status, std::string_view why) const;
  void SendRefusal(int fd, int status, std::string_view why) const;
  void LingerAndClose(int fd);

  const Limits m_limits;
  const Hooks m_hooks;
  std::thread m_thread;
  int m_port = 0;
  std::atomic<bool> m_returned{false};
  std::atomic<bool> m_stopping{false};
  std::atomic<int> m_requests{0};
  std::atomic<int> m_streams{0};
  std::mutex m_mutex;
  std::set<int> m_sockets;  // open connections, each until its descriptor is closed
};

// `bytes` as printable ASCII for a log line or an error body: printable ASCII stays, any
// other byte (controls, bytes that are not UTF-8, UTF-8 too) and '%' become %XX, as a URL
// carries them. At most `max_bytes` of the input are shown, then "...".
std::string PrintableBytes(std::string_view bytes, std::size_t max_bytes = 200);

}  // namespace netserver
