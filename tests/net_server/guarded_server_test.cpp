// The guarded server alone, with routes of the test's own: every limit refused with the
// owner's body and a log line, requests and streams in places of their own, a stop that
// ends what is open, and a port that is the server's alone.
#include "net_server/guarded_server.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/raw_socket.h"

namespace {

using namespace std::chrono_literals;

class GuardedServerTest : public ::testing::Test {
 protected:
  void Start(netserver::Limits limits) {
    netserver::Hooks hooks{[this](std::string_view line) {
                             std::lock_guard lock(mutex);
                             lines.emplace_back(line);
                           },
                           [](int status, std::string_view why) {
                             return netserver::RefusalText{"text/x-test",
                                                           "refused " + std::to_string(status) + ": " + std::string(why)};
                           }};
    server = std::make_unique<netserver::GuardedServer>(limits, hooks);
    server->Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hi", "text/plain"); });
    server->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::to_string(req.body.size()), "text/plain");
    });
    // A stream that says "tick" and then a keep-alive every 20 ms until its peer is gone.
    server->Stream("/stream", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/event-stream", [sent = false](size_t, httplib::DataSink& sink) mutable {
        if (!sent) {
          sent = true;
          return sink.write("tick\n", 5);
        }
        std::this_thread::sleep_for(20ms);
        return sink.write("\n", 1);
      });
    });
    std::string why;
    ASSERT_TRUE(server->Start("127.0.0.1", 0, &why)) << why;
  }
  void TearDown() override {
    if (server) server->Stop();
    for (const int fd : open) ::close(fd);
  }

  bool Logged(const std::string& text) {
    std::lock_guard lock(mutex);
    for (const std::string& line : lines) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // A connection kept until the test ends.
  int Open(std::string_view send = {}) {
    const int fd = rawsock::Connect(server->port());
    EXPECT_GE(fd, 0);
    if (!send.empty()) {
      EXPECT_TRUE(rawsock::Send(fd, send));
    }
    open.push_back(fd);
    return fd;
  }
  // A stream opened and answered, so that it holds its place.
  int OpenStream() {
    const int fd = Open("GET /stream HTTP/1.1\r\nHost: x\r\n\r\n");
    const std::string got = rawsock::ReadUntil(fd, "tick", 5s);
    EXPECT_NE(got.find("tick"), std::string::npos) << got;
    return fd;
  }
  // Waits until the server's counts are as given (they change on the server's threads).
  bool Counts(int requests, int streams) {
    for (const auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
      if (server->open_requests() == requests && server->open_streams() == streams) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
  // A request within every limit is served as usual.
  void ExpectServed() {
    httplib::Client client("127.0.0.1", server->port());
    client.set_read_timeout(5, 0);
    const auto res = client.Get("/hello");
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(res->body, "hi");
  }
  // The answer to `request` sent on a connection of its own.
  std::string Answer(std::string_view request) {
    const int fd = rawsock::Connect(server->port());
    EXPECT_GE(fd, 0);
    (void)rawsock::Send(fd, request);
    const std::string got = rawsock::ReadAll(fd, 3s);
    ::close(fd);
    return got;
  }

  std::mutex mutex;
  std::vector<std::string> lines;
  std::unique_ptr<netserver::GuardedServer> server;
  std::vector<int> open;
};

TEST_F(GuardedServerTest, EachLimitIsRefusedInTheOwnersWordsWithALogLine) {
  netserver::Limits limits;
  limits.request_deadline = 300ms;
  limits.max_header_lines = 10;
  limits.max_header_line = 100;
  limits.max_header_bytes = 600;
  limits.max_body = 50;
  Start(limits);
  const std::string get = "GET /hello HTTP/1.1\r\nHost: x\r\n";
  std::string lines;
  for (int i = 0; i < 12; ++i) lines += "X-" + std::to_string(i) + ": 1\r\n";
  std::string bytes;
  for (int i = 0; i < 8; ++i) bytes += "X-" + std::to_string(i) + ": " + std::string(90, 'b') + "\r\n";
  const struct {
    const char* name;
    std::string request;
    int status;
    const char* why;
  } cases[] = {
      {"header lines", get + lines + "\r\n", 431, "more than 10 header lines"},
      {"a long header line", get + "X-Long: " + std::string(200, 'l') + "\r\n\r\n", 431,
       "a header line of more than 100 bytes"},
      {"head bytes", get + bytes + "\r\n", 431, "a request head of more than 600 bytes"},
      {"a head that never ends", get + "X-Slow: 1\r\n", 408, "the request took too long"},
      {"a body announced past the cap", "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 51\r\n\r\n" + std::string(51, 'a'),
       413, "a body of more than 50 bytes"},
      {"a chunked body past the cap",
       "POST /echo HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" + [] {
         std::string chunks;
         for (int i = 0; i < 100; ++i) chunks += "a\r\n" + std::string(10, 'c') + "\r\n";
         return chunks;
       }(),
       413, "a body of more than 50 bytes"},
      {"a malformed request line", "NOT HTTP\r\n\r\n", 400, "a malformed request"},
      {"a path no route takes", "GET /nothing HTTP/1.1\r\nHost: x\r\n\r\n", 404, "nothing is served at that path"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string got = Answer(c.request);
    EXPECT_EQ(got.rfind("HTTP/1.1 " + std::to_string(c.status), 0), 0u) << got.substr(0, 120);
    EXPECT_NE(got.find("Content-Type: text/x-test"), std::string::npos) << got;
    EXPECT_NE(got.find("refused " + std::to_string(c.status) + ": " + c.why), std::string::npos) << got;
    EXPECT_TRUE(Logged("refused a request with " + std::to_string(c.status) + ": " + c.why));
  }
  ExpectServed();
}

TEST_F(GuardedServerTest, ConnectionsPastTheCapGet503AndClosedOnesGiveTheirPlacesBack) {
  netserver::Limits limits;
  limits.max_requests = 3;
  Start(limits);
  for (int i = 0; i < 3; ++i) Open();
  ASSERT_TRUE(Counts(3, 0));
  const std::string got = Answer({});
  EXPECT_EQ(got.rfind("HTTP/1.1 503", 0), 0u) << got;
  EXPECT_NE(got.find("refused 503: too many connections"), std::string::npos) << got;
  EXPECT_TRUE(Logged("refused a connection: 3 are open already"));

  for (const int fd : open) ::close(fd);
  open.clear();
  ASSERT_TRUE(Counts(0, 0));
  ExpectServed();
}

// Open streams leave the requests' places free; past their own cap a stream gets 503.
TEST_F(GuardedServerTest, StreamsHavePlacesOfTheirOwn) {
  netserver::Limits limits;
  limits.max_requests = 2;
  limits.max_streams = 3;
  Start(limits);
  for (int i = 0; i < 3; ++i) OpenStream();
  ASSERT_TRUE(Counts(0, 3));
  // The request places are all free while the streams are open.
  ExpectServed();

  const std::string got = Answer("GET /stream HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(got.rfind("HTTP/1.1 503", 0), 0u) << got;
  EXPECT_NE(got.find("refused 503: too many open streams"), std::string::npos) << got;
  EXPECT_TRUE(Logged("refused a stream: 3 are open already"));

  // A closed stream gives its place back.
  ::close(open.front());
  open.erase(open.begin());
  ASSERT_TRUE(Counts(0, 2));
  OpenStream();
  EXPECT_TRUE(Counts(0, 3));
}

// Stop() returns with every connection closed: open streams, heads still coming, idle peers.
TEST_F(GuardedServerTest, StopEndsEveryOpenConnection) {
  netserver::Limits limits;
  limits.max_streams = 4;
  Start(limits);
  std::vector<int> peers;
  for (int i = 0; i < 3; ++i) peers.push_back(OpenStream());
  for (int i = 0; i < 3; ++i) peers.push_back(Open("GET /hello HTTP/1.1\r\nHost: x\r\n"));
  peers.push_back(Open());
  ASSERT_TRUE(Counts(4, 3));
  server->Stop();
  for (const int fd : peers) EXPECT_TRUE(rawsock::ClosedByPeer(fd)) << "connection " << fd;
  EXPECT_EQ(server->open_requests(), 0);
  EXPECT_EQ(server->open_streams(), 0);
}

// The port is the server's alone: another server on it is refused, also when the one that
// holds it would share it.
TEST_F(GuardedServerTest, APortHeldByAnotherListenerIsRefusedNamingIt) {
  Start({});
  const int sharing = ::socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  ::setsockopt(sharing, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  ::setsockopt(sharing, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(sharing, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(::listen(sharing, 4), 0);
  socklen_t len = sizeof at;
  ::getsockname(sharing, reinterpret_cast<sockaddr*>(&at), &len);
  const int shared_port = ntohs(at.sin_port);

  const struct {
    const char* name;
    int port;
  } cases[] = {{"another guarded server", server->port()}, {"a listener that shares its port", shared_port}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    netserver::GuardedServer second({}, {});
    std::string why;
    EXPECT_FALSE(second.Start("127.0.0.1", c.port, &why));
    EXPECT_EQ(why, "cannot listen on 127.0.0.1:" + std::to_string(c.port) + ": the port is in use");
  }
  ::close(sharing);
  ExpectServed();
}

// The port of a socket's own end or of its peer's; 0 for what is no IPv4 socket.
int PortOf(int fd, bool peer) {
  sockaddr_in at{};
  socklen_t len = sizeof at;
  const int rc = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&at), &len)
                      : ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &len);
  return rc == 0 && at.sin_family == AF_INET ? ntohs(at.sin_port) : 0;
}

// A reply goes out in several writes; with Nagle on, the last one waits for the peer's ACK.
TEST_F(GuardedServerTest, AcceptedConnectionsSendWithoutDelay) {
  Start({});
  const int client = Open("GET /hello HTTP/1.1\r\n");
  const int client_port = PortOf(client, false);
  // The server's end of the connection is a descriptor of this process too.
  bool nodelay = false;
  for (const auto until = std::chrono::steady_clock::now() + 5s; !nodelay && std::chrono::steady_clock::now() < until;) {
    for (int fd = 0; fd < 4096 && !nodelay; ++fd) {
      if (fd == client || PortOf(fd, false) != server->port() || PortOf(fd, true) != client_port) continue;
      int on = 0;
      socklen_t len = sizeof on;
      nodelay = ::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, &len) == 0 && on != 0;
    }
    if (!nodelay) std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(nodelay);
}

TEST(PrintableBytes, ShowsEveryByteAsPrintableAscii) {
  const struct {
    std::string_view in;
    size_t max;
    const char* out;
  } cases[] = {
      {"/tree", 200, "/tree"},
      {"/\xff\xfe", 200, "/%FF%FE"},
      {"/a b%c", 200, "/a%20b%25c"},
      {std::string_view("/\0\r\n", 4), 200, "/%00%0D%0A"},
      {"/\xe6\x97\xa5", 200, "/%E6%97%A5"},
      {"/abcdef", 4, "/abc..."},
  };
  for (const auto& c : cases) EXPECT_EQ(netserver::PrintableBytes(c.in, c.max), c.out) << c.out;
}

}  // namespace
