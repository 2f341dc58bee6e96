#include "localserver/local_server.h"

#include <httplib.h>

#include <fmt/format.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <list>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "localserver/content_files.h"
#include "localserver/form.h"
#include "localserver/game_server.h"
#include "localserver/login_server.h"
#include "localserver/recorder.h"

#ifndef LOCALSERVER_FIXTURES_DIR
#define LOCALSERVER_FIXTURES_DIR "content/fixtures"
#endif
#ifndef LOCALSERVER_CONTENT_DIR
#define LOCALSERVER_CONTENT_DIR "content/out"
#endif

namespace localserver {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kTextType = "text/plain; charset=utf-8";
constexpr size_t kMaxPost = 1 << 20;
// A request's head: more lines, a longer line or more bytes than these get 431 unread.
constexpr int kMaxHeaderLines = 100;
constexpr size_t kMaxHeaderLine = 8 << 10;
constexpr size_t kMaxHeaderBytes = 64 << 10;
// One read or write may wait this long; the whole request has its own deadline.
constexpr std::chrono::seconds kIoTimeout{5};
// After a refusal the rest of the request is read and dropped, so the peer reads the answer
// instead of a reset; at most this much and this long.
constexpr size_t kMaxDrain = 8 << 20;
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
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A refusal written before the library read a request it could answer itself.
void SendRefusal(int fd, int status, std::string_view reason) {
  const std::string body = FailureHeader(0, -1, reason);
  const char* phrase = status == 408 ? "Request Timeout" : status == 431 ? "Request Header Fields Too Large"
                                                                         : "Service Unavailable";
  SendAll(fd,
          fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                      status, phrase, kTextType, body.size(), body),
          Clock::now() + kIoTimeout);
}

// Reads and drops what the peer still sends, then closes: a close with unread bytes would
// reset the connection and could lose the answer on its way.
void LingerAndClose(int fd) {
  ::shutdown(fd, SHUT_WR);
  const Clock::time_point until = Clock::now() + kDrainTime;
  size_t dropped = 0;
  char sink[4096];
  while (dropped < kMaxDrain && WaitFor(fd, POLLIN, MillisUntil(until))) {
    const ssize_t n = ::recv(fd, sink, sizeof sink, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    dropped += static_cast<size_t>(n);
  }
  ::close(fd);
}

// A connection's stream for the HTTP library: every wait ends at the request's deadline,
// and the request's head is counted as the library reads it. Past a limit the stream
// answers the refusal itself, then reads end and writes are dropped, so the library's own
// answer to the broken read never goes out.
class GuardedStream final : public httplib::Stream {
 public:
  using Refused = std::function<void(int status, std::string_view why)>;
  GuardedStream(int fd, Clock::time_point deadline, Refused refused)
      : m_fd(fd), m_deadline(deadline), m_refused(std::move(refused)) {}

  bool refused() const { return m_done; }
  // The library has the head; the body's reads still end at the deadline.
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
    if (m_inHead) n = CountHead(n);
    if (m_done) return -1;
    std::memcpy(ptr, m_buffer + m_off, n);
    m_off += n;
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    // After a refusal the library's own answer is dropped, as if sent.
    if (m_done) return static_cast<ssize_t>(size);
    if (!WaitFor(m_fd, POLLOUT, IoMillis(Clock::time_point::max()))) return -1;
    const ssize_t n = ::send(m_fd, ptr, size, MSG_NOSIGNAL);
    return n;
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
      if (m_lines > kMaxHeaderLines) return Refuse(431, fmt::format("more than {} header lines", kMaxHeaderLines));
      if (m_lineBytes > kMaxHeaderLine)
        return Refuse(431, fmt::format("a header line of more than {} bytes", kMaxHeaderLine));
      if (m_headBytes > kMaxHeaderBytes)
        return Refuse(431, fmt::format("a request head of more than {} bytes", kMaxHeaderBytes));
    }
    return n;
  }
  size_t Refuse(int status, const std::string& why) {
    m_done = true;
    m_refused(status, why);
    SendRefusal(m_fd, status, why);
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
  Clock::time_point m_deadline;
  Refused m_refused;
  char m_buffer[4096];
  size_t m_off = 0, m_len = 0;
  bool m_done = false;
  bool m_inHead = true;
  bool m_lastWasCr = false;
  int m_lines = 0;
  size_t m_lineBytes = 0, m_headBytes = 0;
};

// The HTTP library's server with connections of our own: a thread each, at most so many
// open (the next ones get 503), each request read within its deadline and its head bounded.
class GuardedServer final : public httplib::Server {
 public:
  GuardedServer(Recorder& recorder, int max_connections, std::chrono::milliseconds deadline)
      : m_recorder(recorder), m_max(max_connections), m_deadline(deadline) {
    new_task_queue = [this] { return new ThreadEach(*this); };
  }
  // The library listens with a backlog of 5: a burst of clients would wait out the SYN
  // retries (1 s, 3 s, ...) before the accepting thread takes them.
  void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

 private:
  // One thread a connection; past the cap the connection is refused on the accepting thread.
  class ThreadEach final : public httplib::TaskQueue {
   public:
    explicit ThreadEach(GuardedServer& server) : m_server(server) {}
    void enqueue(std::function<void()> fn) override {
      Reap();
      // Counted here, on the one accepting thread, so a burst cannot pass the cap.
      if (m_server.m_open >= m_server.m_max) {
        t_refuse = true;
        fn();
        t_refuse = false;
        return;
      }
      ++m_server.m_open;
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

  bool process_and_close_socket(socket_t sock) override {
    if (t_refuse) {
      m_recorder.log(fmt::format("refused a connection: {} are open already", m_max));
      SendRefusal(sock, 503, "too many connections");
      // No lingering here: the accepting thread must go on at once.
      ::shutdown(sock, SHUT_WR);
      ::close(sock);
      return true;
    }
    {
      std::lock_guard lock(m_mutex);
      m_sockets.insert(sock);
    }
    GuardedStream stream(sock, Clock::now() + m_deadline, [this](int status, std::string_view why) {
      m_recorder.log(fmt::format("refused a request with {}: {}", status, why));
    });
    bool closed = true;
    const bool ok = process_request(stream, true, closed, [&stream](httplib::Request&) { stream.head_read(); });
    {
      std::lock_guard lock(m_mutex);
      m_sockets.erase(sock);
    }
    LingerAndClose(sock);
    --m_open;
    return ok;
  }

  // Stopping: every open connection ends now rather than at its deadline.
  void CloseAll() {
    std::lock_guard lock(m_mutex);
    for (const int fd : m_sockets) ::shutdown(fd, SHUT_RDWR);
  }

  static inline thread_local bool t_refuse = false;
  Recorder& m_recorder;
  const int m_max;
  const std::chrono::milliseconds m_deadline;
  std::atomic<int> m_open{0};  // connections with a thread of their own
  std::mutex m_mutex;
  std::set<int> m_sockets;
};

// A server id becomes a host label on real servers, so only a DNS label is accepted.
bool IsDnsLabel(std::string_view s) {
  if (s.empty() || s.size() > 63 || s.front() == '-' || s.back() == '-') return false;
  for (const char c : s) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

// The form of a post, or nothing for a body that is not a readable form. `too_large` is set
// when the body passes kMaxPost: the read stops there, whether the body came with a length
// (which the HTTP layer caps before this) or in chunks (which it does not).
std::optional<FormFields> ReadForm(const httplib::Request& req, const httplib::ContentReader& reader,
                                   bool& too_large) {
  size_t received = 0;
  const auto take = [&](size_t n) {
    received += n;
    too_large = received > kMaxPost;
    return !too_large;
  };
  // A body announced longer than the cap is refused unread (the library would only fail the read).
  if (const std::string length = req.get_header_value("Content-Length"); !length.empty()) {
    const std::optional<long long> n = ParseWholeNumber(length);
    if (!n || *n > static_cast<long long>(kMaxPost)) {
      too_large = n.has_value();
      return std::nullopt;
    }
  }
  FormFields fields;
  if (req.is_multipart_form_data()) {
    const bool ok = reader(
        [&](const httplib::MultipartFormData& part) {
          fields.push_back({part.name, {}});
          return take(part.name.size());
        },
        [&](const char* data, size_t n) {
          if (fields.empty() || !take(n)) return false;
          fields.back().value.append(data, n);
          return true;
        });
    if (!ok) return std::nullopt;
    return fields;
  }
  if (req.get_header_value("Content-Type").find("application/x-www-form-urlencoded") != 0)
    return std::nullopt;
  std::string body;
  if (!reader([&](const char* data, size_t n) {
        if (!take(n)) return false;
        body.append(data, n);
        return true;
      }))
    return std::nullopt;
  return ParseUrlEncodedForm(body);
}

std::string ContentType(const std::filesystem::path& file) {
  return file.extension() == ".jqx" ? kTextType : "application/octet-stream";
}

}  // namespace

struct LocalServer::Impl {
  explicit Impl(LocalServerOptions o)
      : options(std::move(o)),
        recorder(options.echo_log),
        login(options.protocol_version, recorder),
        game(options.protocol_version, recorder),
        http(recorder, options.max_connections, options.request_deadline) {}

  LocalServerOptions options;
  Recorder recorder;
  LoginServer login;
  GameServer game;
  GuardedServer http;
  std::thread thread;
  std::atomic<int> port{0};
  std::atomic<bool> running{false};
  std::atomic<bool> listen_returned{false};

  void routes();
  void post(ServerRole role, const std::string& server_id, const httplib::Request& req,
            httplib::Response& res, const httplib::ContentReader& reader);
  void content(const std::string& relative, const httplib::Request& req, httplib::Response& res);
  void unknown(const httplib::Request& req, httplib::Response& res);
};

void LocalServer::Impl::post(ServerRole role, const std::string& server_id, const httplib::Request& req,
                             httplib::Response& res, const httplib::ContentReader& reader) {
  RecordedRequest rec;
  rec.server = role;
  rec.server_id = server_id;
  rec.method = req.method;
  rec.path = req.path;
  Reply reply;
  bool tooLarge = false;
  if (auto fields = ReadForm(req, reader, tooLarge)) {
    rec.fields = std::move(*fields);
    reply = role == ServerRole::login ? login.handle(rec.fields, rec) : game.handle(server_id, rec.fields, rec);
  } else if (tooLarge) {
    recorder.log(fmt::format("{}: refused a post of more than {} bytes", RoleName(role), kMaxPost));
    reply = {413, FailureHeader(0, -1, "too large")};
  } else {
    recorder.log(fmt::format("{}: refused a post that is not a readable form", RoleName(role)));
    reply = {400, FailureHeader(0, -1, "malformed form")};
  }
  rec.status = reply.status;
  rec.reply = reply.text;
  res.status = reply.status;
  res.set_content(reply.text, kTextType);
  recorder.record(std::move(rec));
}

void LocalServer::Impl::content(const std::string& relative, const httplib::Request& req,
                                httplib::Response& res) {
  RecordedRequest rec;
  rec.server = ServerRole::content;
  rec.method = req.method;
  rec.path = req.path;
  std::optional<std::filesystem::path> file;
  if (relative.starts_with("Android/")) file = ResolveContentPath(options.content_dir, relative);
  std::string bytes;
  if (file) {
    std::ifstream in(*file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    bytes = ss.str();
    res.status = 200;
    res.set_content(bytes, ContentType(*file).c_str());
  } else {
    recorder.log(fmt::format("content: refused '{}'", relative));
    res.status = 404;
    res.set_content("not found", kTextType);
  }
  rec.status = res.status;
  recorder.record(std::move(rec));
}

void LocalServer::Impl::unknown(const httplib::Request& req, httplib::Response& res) {
  recorder.log(fmt::format("no server at {} {}", req.method, req.path));
  res.status = 404;
  res.set_content("not found", kTextType);
  RecordedRequest rec;
  rec.method = req.method;
  rec.path = req.path;
  rec.status = 404;
  recorder.record(std::move(rec));
}

void LocalServer::Impl::routes() {
  http.Post(R"(/login/Server\.aspx)",
            [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& r) {
              post(ServerRole::login, {}, req, res, r);
            });
  http.Post(R"(/game/([^/]+)/Server\.aspx)",
            [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& r) {
              const std::string id = req.matches[1];
              if (!IsDnsLabel(id)) return unknown(req, res);
              post(ServerRole::game, id, req, res, r);
            });
  // Host-name addressing as on real servers: "server1.{domain}" is the login server,
  // "{serverid}.{domain}" a game server (for example with *.localhost names).
  http.Post(R"(/Server\.aspx)",
            [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& r) {
              std::string host = req.get_header_value("Host");
              host = host.substr(0, host.find(':'));
              const size_t dot = host.find('.');
              const std::string label = host.substr(0, dot);
              if (dot == std::string::npos || !IsDnsLabel(label) || ParseWholeNumber(label))
                return unknown(req, res);
              if (label == "server1") return post(ServerRole::login, {}, req, res, r);
              post(ServerRole::game, label, req, res, r);
            });
  http.Get(R"(/content/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
    content(req.matches[1], req, res);
  });
  http.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { unknown(req, res); });
  http.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { unknown(req, res); });
}

LocalServer::LocalServer(LocalServerOptions options) : m_impl(std::make_unique<Impl>(std::move(options))) {
  auto& o = m_impl->options;
  if (o.fixtures_dir.empty()) o.fixtures_dir = DefaultFixturesDir();
  if (o.content_dir.empty()) o.content_dir = DefaultContentDir();
}

LocalServer::~LocalServer() { stop(); }

bool LocalServer::start() {
  Impl& s = *m_impl;
  if (s.running) return true;
  if (s.port != 0) {
    s.recorder.log("a stopped server is not started again");
    return false;
  }
  for (const auto& [what, dir] : {std::pair{"fixtures", s.options.fixtures_dir},
                                  std::pair{"content", s.options.content_dir}}) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
      s.recorder.log(fmt::format("the {} folder {} does not exist", what, dir.string()));
      return false;
    }
  }
  std::vector<std::string> errors;
  s.login.load(s.options.fixtures_dir, errors);
  s.game.load(s.options.fixtures_dir, errors);
  s.game.set_store_key(s.options.store_public_key);
  for (auto& e : errors) s.recorder.log("fixture: " + e);
  if (!errors.empty()) return false;
  if (!s.options.data_dir.empty() && !s.game.keep_granted_in(s.options.data_dir, errors)) {
    for (auto& e : errors) s.recorder.log("data folder: " + e);
    return false;
  }

  s.routes();
  s.http.set_payload_max_length(kMaxPost);
  // The library's default shares the port (SO_REUSEPORT), so a second server on a busy
  // port would start and take half of the first one's connections. Address reuse alone
  // still allows a restart on a port whose old connections linger.
  s.http.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  int port = s.options.port;
  errno = 0;
  if (port == 0) {
    port = s.http.bind_to_any_port(kHost);
  } else if (!s.http.bind_to_port(kHost, port)) {
    port = -1;
  }
  if (port <= 0) {
    const int why = errno;
    s.recorder.log(fmt::format("cannot listen on {}:{}: {}", kHost, s.options.port,
                               why == EADDRINUSE ? "the port is in use"
                               : why != 0        ? std::strerror(why)
                                                 : "bind failed"));
    return false;
  }
  s.http.WidenBacklog();
  s.port = port;
  s.running = true;
  s.thread = std::thread([&s] {
    s.http.listen_after_bind();
    s.listen_returned = true;
  });
  // The HTTP server ignores a stop that comes before its loop runs, and a later stop()
  // would then wait forever: start() returns only once the loop runs (its first step).
  while (!s.http.is_running() && !s.listen_returned) std::this_thread::yield();
  if (!s.http.is_running()) {
    s.recorder.log(fmt::format("the server on {}:{} stopped listening at once", kHost, port));
    s.thread.join();
    s.running = false;
    return false;
  }
  s.recorder.log(fmt::format("listening on {}", base_url()));
  return true;
}

void LocalServer::stop() {
  Impl& s = *m_impl;
  if (!s.running) return;
  s.http.stop();
  if (s.thread.joinable()) s.thread.join();
  s.running = false;
}

bool LocalServer::running() const { return m_impl->running; }
int LocalServer::port() const { return m_impl->port; }
std::string LocalServer::base_url() const { return fmt::format("http://{}:{}", kHost, port()); }
std::string LocalServer::login_url() const { return base_url() + "/login/Server.aspx"; }
std::string LocalServer::game_url(std::string_view server_id) const {
  return fmt::format("{}/game/{}/Server.aspx", base_url(), server_id);
}
std::string LocalServer::content_base_url() const { return base_url() + "/content/Android/"; }

std::vector<RecordedRequest> LocalServer::requests() const { return m_impl->recorder.requests(); }
bool LocalServer::wait_for_requests(size_t count, std::chrono::milliseconds timeout) const {
  return m_impl->recorder.wait_for_requests(count, timeout);
}
void LocalServer::clear_requests() { m_impl->recorder.clear(); }
std::vector<std::string> LocalServer::log_lines() const { return m_impl->recorder.log_lines(); }

void LocalServer::add_game_script(ReplyScript script) { m_impl->game.add_script(std::move(script)); }
void LocalServer::add_login_script(ReplyScript script) { m_impl->login.add_script(std::move(script)); }
std::optional<std::string> LocalServer::issued_authkey() const { return m_impl->game.issued_authkey(); }
std::optional<std::string> LocalServer::authkey_of(const std::string& user) const {
  return m_impl->game.authkey_of(user);
}

const LocalServerOptions& LocalServer::options() const { return m_impl->options; }
std::filesystem::path LocalServer::DefaultFixturesDir() { return LOCALSERVER_FIXTURES_DIR; }
std::filesystem::path LocalServer::DefaultContentDir() { return LOCALSERVER_CONTENT_DIR; }

}  // namespace localserver
