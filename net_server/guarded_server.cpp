#include "net_server/guarded_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <list>

namespace netserver {
namespace {

// One read or write may wait this long; the whole request has its own deadline.
constexpr std::chrono::seconds kIoTimeout{5};
// After a refusal the rest of the request is read and dropped, so the peer reads the answer
// instead of a reset; at most this much and this long.
constexpr std::size_t kMaxDrain = 8 << 20;
constexpr std::chrono::milliseconds kDrainTime{1000};

using Clock = std::chrono::steady_clock;

int MillisUntil(Clock::time_point when) {
  // Rounded up: a wait that ends before its deadline would read as a silent peer.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

bool WaitFor(int fd, short events, int millis) {
  pollfd p{fd, events, 0};
  int n;
  do {
    n = ::poll(&p, 1, millis);
  } while (n < 0 && errno == EINTR);
  return n > 0 && (p.revents & (events | POLLHUP | POLLERR)) != 0;
}

bool SendAll(int fd, std::string_view bytes, Clock::time_point until) {
  while (!bytes.empty()) {
    if (!WaitFor(fd, POLLOUT, MillisUntil(until))) return false;
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// What the library's own refusals (answered without a route's body) mean.
std::string LibraryRefusal(int status, const Limits& limits) {
  switch (status) {
    case 400: return "a malformed request";
    case 404: return "nothing is served at that path";
    case 413: return fmt::format("a body of more than {} bytes", limits.max_body);
    case 414: return "a request line that is too long";
    default: return fmt::format("refused with {}", status);
  }
}

const char* Phrase(int status) {
  switch (status) {
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "Service Unavailable";
  }
}

// A connection's stream for the HTTP library: every wait ends at the request's deadline,
// and the request's head and body are counted as the library reads them. Past a limit the
// stream answers the refusal itself, then reads end and writes are dropped, so the
// library's own answer to the broken read never goes out.
class GuardedStream final : public httplib::Stream {
 public:
  using Refused = std::function<void(int status, const std::string& why)>;
  GuardedStream(int fd, const Limits& limits, Refused refused)
      : m_fd(fd), m_limits(limits), m_deadline(Clock::now() + limits.request_deadline), m_refused(std::move(refused)) {}

  // The library has the head; what it reads from now on is the body.
  void head_read() { m_inHead = false; }

  bool is_readable() const override { return !m_done && (m_off < m_len || Wait(POLLIN)); }
  bool is_writable() const override { return !m_done && WaitFor(m_fd, POLLOUT, IoMillis(Clock::time_point::max())); }

  ssize_t read(char* ptr, size_t size) override {
    if (m_done) return -1;
    if (m_off == m_len) {
      if (!Wait(POLLIN)) {
        if (Clock::now() >= m_deadline) Refuse(408, "the request took too long");
        return -1;
      }
      ssize_t n;
      do {
        n = ::recv(m_fd, m_buffer, sizeof m_buffer, 0);
      } while (n < 0 && errno == EINTR);
      if (n <= 0) return n;
      m_off = 0;
      m_len = static_cast<size_t>(n);
    }
    size_t n = std::min(size, m_len - m_off);
    n = m_inHead ? CountHead(n) : CountBody(n);
    if (m_done) return -1;
    std::memcpy(ptr, m_buffer + m_off, n);
    m_off += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    // After a refusal the library's own answer is dropped, as if sent.
    if (m_done) return static_cast<ssize_t>(size);
    if (!WaitFor(m_fd, POLLOUT, IoMillis(Clock::time_point::max()))) return -1;
    return ::send(m_fd, ptr, size, MSG_NOSIGNAL);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
  socket_t socket() const override { return m_fd; }

 private:
  int IoMillis(Clock::time_point deadline) const {
    return std::min(MillisUntil(deadline), static_cast<int>(std::chrono::milliseconds(kIoTimeout).count()));
  }
  bool Wait(short events) const { return WaitFor(m_fd, events, IoMillis(m_deadline)); }

  // How many of the next `n` buffered bytes the head may still take; refuses past a limit.
  size_t CountHead(size_t n) {
    for (size_t i = 0; i < n; ++i) {
      const char c = m_buffer[m_off + i];
      ++m_headBytes;
      ++m_lineBytes;
      if (c == '\n') {
        // The library ends the head only at a bare CRLF line.
        if (m_lines > 0 && m_lineBytes == 2 && m_lastWasCr) {
          m_inHead = false;
          return i + 1;
        }
        ++m_lines;
        m_lineBytes = 0;
      }
      m_lastWasCr = c == '\r';
      if (m_lines > m_limits.max_header_lines)
        return Refuse(431, fmt::format("more than {} header lines", m_limits.max_header_lines));
      if (m_lineBytes > m_limits.max_header_line)
        return Refuse(431, fmt::format("a header line of more than {} bytes", m_limits.max_header_line));
      if (m_headBytes > m_limits.max_header_bytes)
        return Refuse(431, fmt::format("a request head of more than {} bytes", m_limits.max_header_bytes));
    }
    return n;
  }
  // The body as it comes on the wire. A route that reads the body itself refuses it past its
  // own cap; this one bounds what any route may be handed, chunk framing and all, so a body
  // without a length cannot grow a route's buffer to the deadline.
  size_t CountBody(size_t n) {
    m_bodyBytes += n;
    const std::size_t wire_cap = 2 * m_limits.max_body + m_limits.max_header_bytes;
    if (m_bodyBytes > wire_cap) return Refuse(413, fmt::format("a body of more than {} bytes", m_limits.max_body));
    return n;
  }
  size_t Refuse(int status, const std::string& why) {
    m_done = true;
    m_refused(status, why);
    return 0;
  }
  void Address(bool local, std::string& ip, int& port) const {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int rc = local ? ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len)
                         : ::getpeername(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
    char host[64] = {};
    port = 0;
    if (rc == 0 && addr.ss_family == AF_INET) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
      inet_ntop(AF_INET, &in->sin_addr, host, sizeof host);
      port = ntohs(in->sin_port);
    }
    ip = host;
  }

  int m_fd;
  const Limits& m_limits;
  Clock::time_point m_deadline;
  Refused m_refused;
  char m_buffer[4096];
  size_t m_off = 0, m_len = 0;
  bool m_done = false;
  bool m_inHead = true;
  bool m_lastWasCr = false;
  int m_lines = 0;
  size_t m_lineBytes = 0, m_headBytes = 0, m_bodyBytes = 0;
};

}  // namespace

namespace {
// Set on the accepting thread while it refuses a connection past the cap.
thread_local bool t_refuse = false;
// While a connection's thread handles its request: whether it became a stream.
thread_local bool* t_stream = nullptr;
}  // namespace

// One thread a connection; past the cap the connection is refused on the accepting thread.
class GuardedServer::ThreadEach final : public httplib::TaskQueue {
 public:
  explicit ThreadEach(GuardedServer& server) : m_server(server) {}
  void enqueue(std::function<void()> fn) override {
    Reap();
    // Counted here, on the one accepting thread, so a burst cannot pass the cap.
    if (m_server.m_requests >= m_server.m_limits.max_requests || m_server.m_stopping) {
      t_refuse = true;
      fn();
      t_refuse = false;
      return;
    }
    ++m_server.m_requests;
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_threads.push_back({std::thread([fn = std::move(fn), done] {
                           fn();
                           *done = true;
                         }),
                         done});
  }
  void shutdown() override {
    m_server.CloseAll();
    for (auto& t : m_threads) t.thread.join();
    m_threads.clear();
  }
  void on_idle() override { Reap(); }

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void Reap() {
    for (auto it = m_threads.begin(); it != m_threads.end();) {
      if (*it->done) {
        it->thread.join();
        it = m_threads.erase(it);
      } else {
        ++it;
      }
    }
  }
  GuardedServer& m_server;
  std::list<Worker> m_threads;
};

GuardedServer::GuardedServer(Limits limits, Hooks hooks) : m_limits(limits), m_hooks(std::move(hooks)) {
  new_task_queue = [this] { return new ThreadEach(*this); };
  set_payload_max_length(m_limits.max_body);
  // The library's default shares the port (SO_REUSEPORT), so a second server on a busy
  // port would start and take half of the first one's connections. Address reuse alone
  // still allows a restart on a port whose old connections linger.
  set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  // What the library refuses by itself (a malformed request, a body announced past the cap)
  // goes out in the owner's words too, and is logged as every refusal is.
  set_error_handler([this](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    const std::string why = LibraryRefusal(res.status, m_limits);
    Log(fmt::format("refused a request with {}: {}", res.status, why));
    Refuse(res, res.status, why);
  });
}

GuardedServer::~GuardedServer() { Stop(); }

bool GuardedServer::Start(const std::string& host, int port, std::string* error) {
  if (m_thread.joinable()) return true;
  if (m_stopping) {
    *error = "a stopped server is not started again";
    return false;
  }
  errno = 0;
  int bound = -1;
  if (port == 0) {
    bound = bind_to_any_port(host);
  } else if (bind_to_port(host, port)) {
    bound = port;
  }
  if (bound <= 0) {
    const int why = errno;
    *error = fmt::format("cannot listen on {}:{}: {}", host, port,
                         why == EADDRINUSE ? "the port is in use"
                         : why != 0        ? std::strerror(why)
                                           : "bind failed");
    return false;
  }
  // The library listens with a backlog of 5: a burst of clients would wait out the SYN
  // retries (1 s, 3 s, ...) before the accepting thread takes them.
  ::listen(svr_sock_, SOMAXCONN);
  m_port = bound;
  m_returned = false;
  m_thread = std::thread([this] {
    listen_after_bind();
    m_returned = true;
  });
  // The library ignores a stop that comes before its loop runs, and a later Stop() would
  // then wait forever: Start() returns only once the loop runs (its first step).
  while (!is_running() && !m_returned) std::this_thread::yield();
  if (!is_running()) {
    m_thread.join();
    *error = fmt::format("the server on {}:{} stopped listening at once", host, bound);
    return false;
  }
  return true;
}

void GuardedServer::Stop() {
  if (!m_thread.joinable()) return;
  m_stopping = true;
  // Streams and slow peers first, so that no thread waits for its peer while the
  // accepting thread joins them.
  CloseAll();
  stop();
  m_thread.join();
}

void GuardedServer::Stream(const std::string& pattern, Handler handler) {
  Get(pattern, [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
    if (!TakeStreamPlace()) {
      Log(fmt::format("refused a stream: {} are open already", m_limits.max_streams));
      Refuse(res, 503, "too many open streams");
      return;
    }
    handler(req, res);
  });
}

void GuardedServer::Refuse(httplib::Response& res, int status, std::string_view why) const {
  res.status = status;
  RefusalText text = RefusalFor(status, why);
  res.set_content(std::move(text.body), text.content_type.c_str());
}

// The owner's words for a refusal; plain text when it gives none.
RefusalText GuardedServer::RefusalFor(int status, std::string_view why) const {
  return m_hooks.refusal ? m_hooks.refusal(status, why) : RefusalText{"text/plain", std::string(why)};
}

bool GuardedServer::TakeStreamPlace() {
  if (t_stream == nullptr || *t_stream) return t_stream != nullptr;
  int open = m_streams.load();
  do {
    if (open >= m_limits.max_streams) return false;
  } while (!m_streams.compare_exchange_weak(open, open + 1));
  *t_stream = true;
  --m_requests;
  return true;
}

void GuardedServer::Log(std::string_view line) const {
  if (m_hooks.log) m_hooks.log(line);
}

// A refusal written before the library read a request it could answer itself.
void GuardedServer::SendRefusal(int fd, int status, std::string_view why) const {
  const RefusalText text = RefusalFor(status, why);
  SendAll(fd,
          fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                      status, Phrase(status), text.content_type, text.body.size(), text.body),
          Clock::now() + kIoTimeout);
}

// Reads and drops what the peer still sends, then closes: a close with unread bytes would
// reset the connection and could lose the answer on its way. The descriptor stays listed
// until it is closed, so a stop cuts the wait short.
void GuardedServer::LingerAndClose(int fd) {
  ::shutdown(fd, SHUT_WR);
  const Clock::time_point until = Clock::now() + kDrainTime;
  size_t dropped = 0;
  char sink[4096];
  while (!m_stopping && dropped < kMaxDrain && WaitFor(fd, POLLIN, MillisUntil(until))) {
    const ssize_t n = ::recv(fd, sink, sizeof sink, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    dropped += static_cast<size_t>(n);
  }
  {
    std::lock_guard lock(m_mutex);
    m_sockets.erase(fd);
  }
  ::close(fd);
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
  if (t_refuse) {
    if (!m_stopping) {
      Log(fmt::format("refused a connection: {} are open already", m_limits.max_requests));
      SendRefusal(sock, 503, "too many connections");
    }
    // No lingering here: the accepting thread must go on at once.
    ::shutdown(sock, SHUT_WR);
    ::close(sock);
    return true;
  }
  // A reply goes out in several writes; Nagle would hold the last one for the peer's ACK.
  int yes = 1;
  ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  {
    std::lock_guard lock(m_mutex);
    m_sockets.insert(sock);
    // A stop that ran before this connection was listed cannot have closed it.
    if (m_stopping) ::shutdown(sock, SHUT_RDWR);
  }
  bool is_stream = false;
  t_stream = &is_stream;
  GuardedStream stream(sock, m_limits, [this, sock](int status, const std::string& why) {
    Log(fmt::format("refused a request with {}: {}", status, why));
    SendRefusal(sock, status, why);
  });
  bool closed = true;
  const bool ok = process_request(stream, true, closed, [&stream](httplib::Request&) { stream.head_read(); });
  t_stream = nullptr;
  LingerAndClose(sock);
  if (is_stream) {
    --m_streams;
  } else {
    --m_requests;
  }
  return ok;
}

// Stopping: every open connection ends now rather than at its deadline.
void GuardedServer::CloseAll() {
  std::lock_guard lock(m_mutex);
  for (const int fd : m_sockets) ::shutdown(fd, SHUT_RDWR);
}

std::string PrintableBytes(std::string_view bytes, std::size_t max_bytes) {
  std::string out;
  const std::size_t shown = std::min(bytes.size(), max_bytes);
  out.reserve(shown + 8);
  for (std::size_t i = 0; i < shown; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte > 0x20 && byte < 0x7f && byte != '%') {
      out += static_cast<char>(byte);
    } else {
      out += fmt::format("%{:02X}", byte);
    }
  }
  if (shown < bytes.size()) out += "...";
  return out;
}

}  // namespace netserver
