// Requests that are slow, many or huge: each gets its refusal with its status and a log line,
// and none keeps the server from answering the others.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "server_test_util.h"
#include "support/raw_socket.h"

namespace {

using namespace std::chrono_literals;

using rawsock::Connect;
using rawsock::ReadAll;

class RequestLimits : public ::testing::Test {
 protected:
  void Start(std::chrono::milliseconds deadline = 10s, int max_connections = 256) {
    localserver::LocalServerOptions options;
    options.fixtures_dir = lstest::kFixtures;
    options.content_dir = content.path();
    options.request_deadline = deadline;
    options.max_connections = max_connections;
    server = std::make_unique<localserver::LocalServer>(options);
    ASSERT_TRUE(server->start());
  }
  bool Logged(const std::string& text) const {
    for (const std::string& line : server->log_lines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  lstest::TempDir content;
  std::unique_ptr<localserver::LocalServer> server;
};

// 64 connections that send a header line or a body byte now and then hold a thread each,
// but not the server: logins are answered at once, and each slow one gets 408 at its deadline.
TEST_F(RequestLimits, LoginsAreAnsweredWhileSlowConnectionsAreOpen) {
  Start(2s);
  std::vector<int> slow;
  for (int i = 0; i < 64; ++i) {
    const int fd = Connect(server->port());
    ASSERT_GE(fd, 0);
    // Even ones are still sending their head, odd ones their body.
    const std::string start = i % 2 == 0 ? "POST /login/Server.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                         : "POST /login/Server.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                           "application/x-www-form-urlencoded\r\nContent-Length: 900\r\n\r\ndata=";
    ASSERT_EQ(::send(fd, start.data(), start.size(), MSG_NOSIGNAL), static_cast<ssize_t>(start.size()));
    slow.push_back(fd);
  }
  httplib::Client client("127.0.0.1", server->port());
  client.set_read_timeout(5, 0);
  for (int round = 0; round < 4; ++round) {
    for (size_t i = 0; i < slow.size(); ++i) {
      if (i % 2 == 0) {
        (void)::send(slow[i], "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
      } else {
        (void)::send(slow[i], "a", 1, MSG_NOSIGNAL);
      }
    }
    const auto sent = std::chrono::steady_clock::now();
    const auto res = lstest::PostForm(client, "/login/Server.aspx", lstest::LoginForm(70, "device-1"));
    ASSERT_TRUE(res) << "round " << round << ": " << httplib::to_string(res.error());
    EXPECT_EQ(res->body, "70,True");
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 1500ms) << "round " << round;
    std::this_thread::sleep_for(200ms);
  }
  for (const int fd : slow) {
    const std::string got = ReadAll(fd, 4s);
    EXPECT_EQ(got.rfind("HTTP/1.1 408", 0), 0u) << got.substr(0, 80);
    ::close(fd);
  }
  EXPECT_TRUE(Logged("refused a request with 408: the request took too long"));
}

TEST_F(RequestLimits, ConnectionsPastTheCapGet503AndTheOthersAreServed) {
  Start(3s, 4);
  std::vector<int> open;
  for (int i = 0; i < 4; ++i) open.push_back(Connect(server->port()));
  // Accepted in the order they connected: the fifth finds four open.
  const int extra = Connect(server->port());
  ASSERT_GE(extra, 0);
  const std::string got = ReadAll(extra, 2s);
  EXPECT_EQ(got.rfind("HTTP/1.1 503", 0), 0u) << got.substr(0, 80);
  ::close(extra);
  EXPECT_TRUE(Logged("refused a connection: 4 are open already"));
  for (const int fd : open) ::close(fd);
  // Closed, they free their places.
  httplib::Client client("127.0.0.1", server->port());
  bool served = false;
  for (int i = 0; i < 20 && !served; ++i) {
    const auto res = lstest::PostForm(client, "/login/Server.aspx", lstest::LoginForm(70, "device-1"));
    served = res && res->status == 200;
    if (!served) std::this_thread::sleep_for(100ms);
  }
  EXPECT_TRUE(served);
}

// A head of 50,000 header lines of 4 KB is refused once it passes the cap, unread beyond
// it: the memory stays where it was.
TEST_F(RequestLimits, AHugeRequestHeadGets431AndCostsNoMemory) {
  Start();
  const rawsock::Memory before = rawsock::ProcessMemory();
  const int fd = Connect(server->port());
  ASSERT_GE(fd, 0);
  const int sent = rawsock::SendHeaderFlood(fd, "GET /content/Android/none.jqx HTTP/1.1\r\nHost: 127.0.0.1\r\n", 50'000, 4000);
  const std::string got = ReadAll(fd, 3s);
  ::close(fd);
  EXPECT_EQ(got.rfind("HTTP/1.1 431", 0), 0u) << got.substr(0, 80);
  EXPECT_LT(sent, 50'000);
  const rawsock::Memory after = rawsock::ProcessMemory();
  EXPECT_LT(after.resident - before.resident, 20LL << 20);
  EXPECT_LT(after.peak - before.peak, 20LL << 20);
  EXPECT_TRUE(Logged("refused a request with 431"));
}

TEST_F(RequestLimits, EachHeadLimitHasItsRefusal) {
  Start();
  const struct {
    const char* name;
    std::string head;
    const char* log;
  } cases[] = {
      {"lines", [] {
         std::string h;
         for (int i = 0; i < 150; ++i) h += "X-" + std::to_string(i) + ": 1\r\n";
         return h;
       }(),
       "more than 100 header lines"},
      {"a long line", "X-Long: " + std::string(9000, 'l') + "\r\n", "a header line of more than 8192 bytes"},
      {"bytes", [] {
         std::string h;
         for (int i = 0; i < 20; ++i) h += "X-" + std::to_string(i) + ": " + std::string(4000, 'b') + "\r\n";
         return h;
       }(),
       "a request head of more than 65536 bytes"},
  };
  for (const auto& c : cases) {
    const int fd = Connect(server->port());
    ASSERT_GE(fd, 0);
    const std::string request = "GET /content/Android/none.jqx HTTP/1.1\r\nHost: 127.0.0.1\r\n" + c.head + "\r\n";
    (void)::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    const std::string got = ReadAll(fd, 3s);
    ::close(fd);
    EXPECT_EQ(got.rfind("HTTP/1.1 431", 0), 0u) << c.name << ": " << got.substr(0, 80);
    EXPECT_TRUE(Logged(c.log)) << c.name;
  }
  // A head within every limit is read as before.
  httplib::Client client("127.0.0.1", server->port());
  httplib::Headers many;
  for (int i = 0; i < 90; ++i) many.emplace("X-" + std::to_string(i), std::string(600, 'o'));
  const auto res = client.Get("/content/Android/none.jqx", many);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 404);
}

// A body announced past 1 MiB gets 413 whatever its form type, as the chunked one does.
TEST_F(RequestLimits, APostPastTheCapGets413) {
  Start();
  httplib::Client client("127.0.0.1", server->port());
  client.set_write_timeout(5, 0);
  const std::string big(2 << 20, 'a');
  for (const char* type : {"application/x-www-form-urlencoded", "multipart/form-data; boundary=xx"}) {
    const auto res = client.Post("/game/local2/Server.aspx", "data=" + big, type);
    ASSERT_TRUE(res) << type << ": " << httplib::to_string(res.error());
    EXPECT_EQ(res->status, 413) << type;
    EXPECT_NE(res->body.find("too large"), std::string::npos) << res->body;
  }
  EXPECT_TRUE(Logged("refused a post of more than 1048576 bytes"));
}

}  // namespace
