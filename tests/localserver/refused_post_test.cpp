// What a client sees on its one connection: one that keeps sending after a refusal, one
// slow to send its request.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "server_test_util.h"

namespace {

// Every byte the server sends on one connection until it closes it (or 10 s pass),
// after `request` (sent `pause` after connecting) and then as much of `rest` as the
// server takes.
std::string Exchange(int port, const std::string& request, const std::string& rest,
                     std::chrono::milliseconds pause = {}) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return "no socket";
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(static_cast<uint16_t>(port));
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  timeval limit{10, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  std::string got;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) {
    std::this_thread::sleep_for(pause);
    (void)::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    // The server may stop reading at any point; what it leaves unread is not sent.
    for (size_t sent = 0; sent < rest.size();) {
      const ssize_t n = ::send(fd, rest.data() + sent, std::min<size_t>(rest.size() - sent, 1 << 16), MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    // Without a rest the sending side stays open, as an HTTP client's does.
    if (!rest.empty()) ::shutdown(fd, SHUT_WR);
    char buf[4096];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) got.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return got;
}

size_t StatusLines(const std::string& text) {
  size_t n = 0;
  for (size_t at = text.find("HTTP/1.1 "); at != std::string::npos; at = text.find("HTTP/1.1 ", at + 1)) ++n;
  return n;
}

// A server on the test fixtures with an empty content folder.
class LocalServerRefusal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.start()); }

  static localserver::LocalServerOptions Options(const lstest::TempDir& content) {
    localserver::LocalServerOptions options;
    options.fixtures_dir = lstest::kFixtures;
    options.content_dir = content.path();
    return options;
  }
  lstest::TempDir content;
  localserver::LocalServer server{Options(content)};
};

// A chunked body past the cap gets its one 413, and the connection ends there: the rest
// of the body is never read as a request of its own.
TEST_F(LocalServerRefusal, ChunkedPostPastTheCapGetsOne413AndTheConnectionCloses) {

  const std::string head =
      "POST /game/local2/Server.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n";
  std::string chunks;
  const std::string piece(1 << 16, 'a');
  for (int i = 0; i < 24; ++i) chunks += "10000\r\n" + piece + "\r\n";  // 1.5 MiB in 64 KiB chunks
  chunks += "0\r\n\r\n";
  const std::string got = Exchange(server.port(), head, chunks);
  EXPECT_EQ(got.rfind("HTTP/1.1 413", 0), 0u) << got.substr(0, 200);
  EXPECT_EQ(StatusLines(got), 1u) << got;
  EXPECT_EQ(got.find("414"), std::string::npos) << got;
}

// A client on a loaded machine connects in one frame and sends in a later one: the request
// that comes over a second after the connection still gets its reply, not a closed
// connection ("Empty reply from server").
TEST_F(LocalServerRefusal, ARequestSentWellAfterTheConnectionIsNotRefused) {
  const std::string got = Exchange(server.port(), "GET /content/Android/none.jqx HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                                   "", std::chrono::milliseconds(1500));
  EXPECT_EQ(got.rfind("HTTP/1.1 404", 0), 0u) << got;
}

}  // namespace
