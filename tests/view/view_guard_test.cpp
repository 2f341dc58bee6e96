// The view answers only its own page: requests of another site, another Host, without the
// run's token or with a body that is not JSON are refused before anything changes; and its
// server holds up under floods, open pages and slow peers while the game goes on.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/view/view_server.h"
#include "localserver/local_server.h"
#include "support/harness/services_fixtures.h"
#include "support/raw_socket.h"
#include "view_fixture.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using viewtest::Id;
using viewtest::ServedViewFixture;

struct Answer {
  int status = 0;
  std::string head;
  std::string body;
};

Answer Parse(const std::string& got) {
  Answer a;
  if (got.rfind("HTTP/1.1 ", 0) == 0) a.status = std::atoi(got.c_str() + 9);
  const size_t end = got.find("\r\n\r\n");
  a.head = got.substr(0, end);
  if (end != std::string::npos) a.body = got.substr(end + 4);
  return a;
}

class ViewGuard : public ServedViewFixture {
 protected:
  std::string Host() const { return "127.0.0.1:" + std::to_string(server.port()); }
  std::string Token() const { return server.address().substr(server.address().find("?t=") + 3); }

  // One request as written, answered while this thread runs the frames.
  Answer Exchange(const std::string& request) {
    return WithFrames([&] {
      const int fd = rawsock::Connect(server.port());
      (void)rawsock::Send(fd, request);
      const std::string got = rawsock::ReadAll(fd, 5s);
      ::close(fd);
      return Parse(got);
    });
  }
  // A request of the page's own making, but for the headers given ("Host" and "Content-Type"
  // as the page sends them unless given).
  static std::string Request(const std::string& method, const std::string& path, std::vector<std::string> headers,
                             const std::string& body = {}) {
    std::string r = method + " " + path + " HTTP/1.1\r\n";
    for (const std::string& h : headers) r += h + "\r\n";
    if (!body.empty()) r += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return r + "\r\n" + body;
  }
  std::string TouchBody() const { return json{{"op", "touch"}, {"id", Id(*ok)}}.dump(); }
  // Runs a few frames with the server, so that a queued input or note would land.
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      step();
      server.after_frame(world());
    }
  }
};

TEST_F(ViewGuard, ARequestNotOfTheViewsOwnPageGets403AndChangesNothing) {
  const std::string host = "Host: " + Host();
  const std::string port = std::to_string(server.port());
  const std::string me = "Cookie: " + cookie;
  const std::string json_type = "Content-Type: application/json";
  const std::string touch = TouchBody();
  const struct {
    const char* name;
    std::string request;
    const char* said;
  } cases[] = {
      {"a foreign Host (a rebinding name)", Request("POST", "/input", {"Host: attacker.example:" + port, me, json_type}, touch),
       "the Host \"attacker.example:"},
      {"the view's address on another port", Request("POST", "/input", {"Host: 127.0.0.1:1", me, json_type}, touch),
       "the Host \"127.0.0.1:1\" is not the view's"},
      {"no Host", Request("POST", "/input", {me, json_type}, touch), "no single Host"},
      {"two Hosts", Request("POST", "/input", {host, "Host: attacker.example", me, json_type}, touch), "no single Host"},
      {"a foreign Origin", Request("POST", "/input", {host, "Origin: http://attacker.example", me, json_type}, touch),
       "the Origin \"http://attacker.example\" is not the view's"},
      {"a file page's Origin", Request("POST", "/input", {host, "Origin: null", me, json_type}, touch),
       "the Origin \"null\""},
      {"another loopback port's Origin", Request("POST", "/input", {host, "Origin: http://127.0.0.1:1", me, json_type}, touch),
       "the Origin \"http://127.0.0.1:1\""},
      {"a text/plain body", Request("POST", "/input", {host, me, "Content-Type: text/plain"}, touch),
       "only application/json bodies, not \"text/plain\""},
      {"a form body", Request("POST", "/input", {host, me, "Content-Type: application/x-www-form-urlencoded"}, touch),
       "only application/json"},
      {"a body of no type", Request("POST", "/input", {host, me}, touch), "only application/json bodies, not \"\""},
      {"no token", Request("POST", "/input", {host, json_type}, touch), "no valid token"},
      {"a wrong token", Request("POST", "/input", {host, "Cookie: gameclient-view-" + port + "=" + std::string(32, '0'), json_type}, touch),
       "no valid token"},
      {"a token one byte short",
       Request("POST", "/input", {host, "Cookie: gameclient-view-" + port + "=" + Token().substr(1), json_type}, touch),
       "no valid token"},
      {"the token under another view's name", Request("POST", "/input", {host, "Cookie: gameclient-view-1=" + Token(), json_type}, touch),
       "no valid token"},
      {"the token in the address of the input", Request("POST", "/input?t=" + Token(), {host, json_type}, touch),
       "no valid token"},
      {"the page without the token", Request("GET", "/", {host}), "no valid token"},
      {"the page with a wrong token", Request("GET", "/?t=" + std::string(32, 'f'), {host}), "no valid token"},
      {"the tree without the token", Request("GET", "/tree", {host}), "no valid token"},
      {"the tree with the token in its address", Request("GET", "/tree?t=" + Token(), {host}), "no valid token"},
      {"the tree for a foreign Host", Request("GET", "/tree", {"Host: attacker.example", me}), "the Host"},
      {"the events without the token", Request("GET", "/events", {host}), "no valid token"},
      {"an unknown path without the token", Request("GET", "/nope", {host}), "no valid token"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Answer a = Exchange(c.request);
    EXPECT_EQ(a.status, 403) << a.head << "\n" << a.body;
    EXPECT_NE(a.head.find("Content-Type: application/json"), std::string::npos) << a.head;
    EXPECT_EQ(a.head.find("Set-Cookie"), std::string::npos) << a.head;
    EXPECT_NE(json::parse(a.body, nullptr, false).value("error", "").find(c.said), std::string::npos) << a.body;
  }
  Settle();
  EXPECT_TRUE(taps.empty());
  EXPECT_FALSE(world().input().back_pressed());
  EXPECT_TRUE(logged(eng::LogLevel::warning, "view: refused POST /input: the Origin \"http://attacker.example\""));

  // The page's own request, alike but for what was wrong above, is applied.
  const Answer own = Exchange(Request("POST", "/input", {host, "Origin: http://" + Host(), me, json_type}, touch));
  EXPECT_EQ(own.status, 200) << own.body;
  Settle();
  EXPECT_EQ(taps, std::vector<std::string>{"first"});
  const Answer by_name = Exchange(Request("GET", "/tree", {"Host: localhost:" + port, me}));
  EXPECT_EQ(by_name.status, 200) << by_name.body;
}

// The printed address carries a fresh token of 128 bits; loading it gives the browser a cookie
// no other site's request carries and no script reads. The token is in no log line.
TEST_F(ViewGuard, ThePrintedAddressGivesAStrictCookieAndTheTokenIsNeverLogged) {
  const std::string printed = server.address();
  const std::string prefix = "http://127.0.0.1:" + std::to_string(server.port()) + "/?t=";
  ASSERT_EQ(printed.rfind(prefix, 0), 0u) << printed;
  EXPECT_EQ(Token().size(), 32u) << printed;
  EXPECT_EQ(Token().find_first_not_of("0123456789abcdef"), std::string::npos) << printed;
  view::ViewServer other;
  std::string why;
  ASSERT_TRUE(other.start(0, &why)) << why;
  EXPECT_NE(other.address().substr(other.address().find("?t=")), printed.substr(printed.find("?t=")));
  other.stop();

  const Answer page = Exchange(Request("GET", "/?t=" + Token(), {"Host: " + Host()}));
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.head.find("Set-Cookie: gameclient-view-" + std::to_string(server.port()) + "=" + Token() +
                           "; Path=/; HttpOnly; SameSite=Strict"),
            std::string::npos)
      << page.head;
  EXPECT_NE(page.head.find("Referrer-Policy: no-referrer"), std::string::npos) << page.head;

  // Refusals of requests that carry the token where it does not belong still log no token.
  for (const std::string& request :
       {Request("GET", "/tree?t=" + Token(), {"Host: " + Host()}),
        Request("GET", "/x?t=" + Token(), {"Host: " + Host(), "Cookie: other=" + Token()}),
        Request("POST", "/input", {"Host: " + Host(), "Cookie: " + cookie, "Content-Type: text/plain"}, Token())}) {
    EXPECT_EQ(Exchange(request).status, 403);
  }
  Settle();
  EXPECT_TRUE(logged(eng::LogLevel::warning, "view: refused GET /tree"));
  for (const eng::LogRecord& line : log_lines()) EXPECT_EQ(line.text.find(Token()), std::string::npos) << line.text;
}

TEST_F(ViewGuard, AnUnknownPathGets404WithThePathEscapedWhateverItsBytes) {
  const struct {
    const char* path;
    const char* shown;
  } cases[] = {
      {"/%ff%fe", "no such page: GET /%FF%FE"},
      {"/a%00b%0d%0a", "no such page: GET /a%00b%0D%0A"},
      {"/%e6%97%a5", "no such page: GET /%E6%97%A5"},
      {"/%22%5c", "no such page: GET /\"\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const Answer a = Exchange(Request("GET", c.path, {"Host: " + Host(), "Cookie: " + cookie}));
    EXPECT_EQ(a.status, 404) << a.body;
    const json body = json::parse(a.body, nullptr, false);
    ASSERT_FALSE(body.is_discarded()) << a.body;
    EXPECT_EQ(body.value("error", ""), c.shown);
  }
}

// A head of 50,000 header lines of 4 KB is refused once it passes the cap, unread beyond it.
TEST_F(ViewGuard, AHugeRequestHeadGets431AndCostsNoMemory) {
  const rawsock::Memory before = rawsock::ProcessMemory();
  const int fd = rawsock::Connect(server.port());
  ASSERT_GE(fd, 0);
  const int sent =
      rawsock::SendHeaderFlood(fd, "GET /tree HTTP/1.1\r\nHost: " + Host() + "\r\nCookie: " + cookie + "\r\n", 50'000, 4000);
  const Answer a = Parse(rawsock::ReadAll(fd, 3s));
  ::close(fd);
  EXPECT_EQ(a.status, 431) << a.head;
  EXPECT_NE(json::parse(a.body, nullptr, false).value("error", "").find("a request head of more than"), std::string::npos)
      << a.body;
  EXPECT_LT(sent, 50'000);
  const rawsock::Memory after = rawsock::ProcessMemory();
  EXPECT_LT(after.resident - before.resident, 20LL << 20);
  EXPECT_LT(after.peak - before.peak, 20LL << 20);
  Settle();
  EXPECT_TRUE(logged(eng::LogLevel::warning, "view: refused a request with 431"));
}

// 64 open pages and 64 peers that send a header line every 2 s hold places of their own:
// the page, the tree and the input are answered meanwhile.
TEST_F(ViewGuard, ThePageTreeAndInputAnswerWhileStreamsAndSlowPeersAreOpen) {
  std::vector<int> streams, slow;
  for (int i = 0; i < 64; ++i) {
    const int fd = rawsock::Connect(server.port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(rawsock::Send(fd, Request("GET", "/events", {"Host: " + Host(), "Cookie: " + cookie})));
    streams.push_back(fd);
  }
  // Answered, a stream has left the requests' places for its own.
  for (const int fd : streams) {
    const std::string got = rawsock::ReadUntil(fd, "\r\n\r\n", 5s);
    EXPECT_EQ(got.rfind("HTTP/1.1 200", 0), 0u) << got.substr(0, 100);
  }
  for (int i = 0; i < 64; ++i) {
    const int fd = rawsock::Connect(server.port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(rawsock::Send(fd, "POST /input HTTP/1.1\r\nHost: " + Host() + "\r\n"));
    slow.push_back(fd);
  }
  auto client = Client();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (const int fd : slow) EXPECT_TRUE(rawsock::Send(fd, "X-Slow-" + std::to_string(round) + ": 1\r\n"));
    const auto page = client->Get("/");
    ASSERT_TRUE(page) << httplib::to_string(page.error());
    EXPECT_EQ(page->status, 200);
    const auto tree = WithFrames([&] { return client->Get("/tree"); });
    ASSERT_TRUE(tree) << httplib::to_string(tree.error());
    EXPECT_EQ(tree->status, 200);
    const auto touched = Touch(*client, *ok);
    ASSERT_TRUE(touched) << httplib::to_string(touched.error());
    EXPECT_EQ(touched->status, 200) << touched->body;
    // The slow peers' next line comes 2 s after this one; the streams keep hearing the tree.
    for (const auto until = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < until;) {
      step();
      server.after_frame(world());
      std::this_thread::sleep_for(16ms);
    }
  }
  EXPECT_EQ(taps, (std::vector<std::string>{"first", "first"}));
  for (const int fd : streams) EXPECT_FALSE(rawsock::ClosedByPeer(fd));
  for (const int fd : slow) EXPECT_FALSE(rawsock::ClosedByPeer(fd));
  for (const int fd : streams) ::close(fd);
  for (const int fd : slow) ::close(fd);
}

// Past its cap the view refuses connections at once, so they never take the descriptors the
// game needs: the game's server is reached and its files are read meanwhile.
TEST_F(ViewGuard, ConnectionsPastTheCapAreRefusedWhileTheGamesRequestsAndFilesGoOn) {
  namespace fs = std::filesystem;
  const test_support::TempDir dir;
  const fs::path content = dir.path() / "content";
  fs::create_directories(content / "Android");
  std::ofstream(content / "Android" / "bundle.jqx") << "bundle bytes";
  localserver::LocalServerOptions options;
  options.fixtures_dir = fs::path(GC_SOURCE_DIR) / "content/fixtures";
  options.content_dir = content;
  localserver::LocalServer game_server(options);
  ASSERT_TRUE(game_server.start());

  std::vector<int> idle;
  for (int i = 0; i < view::kMaxOpenRequests; ++i) idle.push_back(rawsock::Connect(server.port()));
  std::vector<Answer> refused;
  for (int i = 0; i < 16; ++i) {
    const int fd = rawsock::Connect(server.port());
    ASSERT_GE(fd, 0);
    refused.push_back(Parse(rawsock::ReadAll(fd, 2s)));
    ::close(fd);
  }
  for (const Answer& a : refused) {
    EXPECT_EQ(a.status, 503) << a.head;
    EXPECT_EQ(json::parse(a.body, nullptr, false).value("error", ""), "too many connections") << a.body;
  }
  httplib::Client game("127.0.0.1", game_server.port());
  const auto bundle = game.Get("/content/Android/bundle.jqx");
  ASSERT_TRUE(bundle) << httplib::to_string(bundle.error());
  EXPECT_EQ(bundle->body, "bundle bytes");
  std::ifstream file(content / "Android" / "bundle.jqx");
  std::string read;
  EXPECT_TRUE(std::getline(file, read));
  EXPECT_EQ(read, "bundle bytes");

  for (const int fd : idle) ::close(fd);
  // Closed, they give their places back to the page.
  auto client = Client();
  int status = 0;
  for (const auto until = std::chrono::steady_clock::now() + 5s; status != 200 && std::chrono::steady_clock::now() < until;) {
    const auto page = client->Get("/");
    status = page ? page->status : 0;
    if (status != 200) std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(status, 200);
  Settle();
  EXPECT_TRUE(logged(eng::LogLevel::warning,
                     "view: refused a connection: " + std::to_string(view::kMaxOpenRequests) + " are open already"));
  game_server.stop();
}

}  // namespace
