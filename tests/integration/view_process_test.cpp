// The client with its view as a person runs it: a view port that another client holds is
// refused at the start, and Ctrl-C ends a client with pages open at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/view/view_server.h"
#include "child_process.h"
#include "support/harness/services_fixtures.h"
#include "support/raw_socket.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// GC_BINARY_DIR has to come from the build as a string literal, and the client has to be built
// before these tests run, since both start it as a child process.
const std::string kGameclient = std::string(GC_BINARY_DIR) + "/app/gameclient";

class ViewProcess : public ::testing::Test {
 protected:
  test_support::TempDir dir;
  // The initializer reads dir, so dir must stay declared above it: members are initialized in the
  // order of their declaration.
  const fs::path home = dir.path() / "home";
};

TEST_F(ViewProcess, ASecondClientOnAViewPortInUseExits1SayingSo) {
  view::ViewServer first;
  std::string why;
  // Port 0 lets the system pick a free port, so the number is known only after the start and is
  // read back from port().
  ASSERT_TRUE(first.start(0, &why)) << why;
  const std::string port = std::to_string(first.port());
  const integration::ChildResult second =
      integration::RunChild(kGameclient, {"--fast", "--no-tree", "--view", port, "--data-dir", home.string()}, 60s);
  ASSERT_TRUE(second.exited) << second.out << second.err;
  EXPECT_EQ(second.status, 1) << second.out << second.err;
  EXPECT_NE(second.err.find("cannot listen on 127.0.0.1:" + port), std::string::npos) << second.err;
  // A client that could not listen must not print a page address either.
  EXPECT_EQ(second.out.find("view: http"), std::string::npos) << second.out;
  first.stop();
}

// Open pages, and peers still sending their request, do not hold up the end of the client.
TEST_F(ViewProcess, TheClientStopsWithin1sWithPagesOpen) {
  integration::LiveChild client(kGameclient, {"--fast", "--no-tree", "--view", "--data-dir", home.string()});
  ASSERT_TRUE(client.started());
  ASSERT_TRUE(client.WaitForOut("the client runs on for the view", 120s)) << client.out() << client.err();
  // "view: http://127.0.0.1:PORT/?t=TOKEN"
  const std::string out = client.out();
  const std::string mark = "view: http://127.0.0.1:";
  const size_t at = out.find(mark);
  ASSERT_NE(at, std::string::npos) << out;
  const std::string address = out.substr(at + mark.size(), out.find('\n', at) - at - mark.size());
  const size_t query = address.find("/?t=");
  ASSERT_NE(query, std::string::npos) << address;
  const std::string port_text = address.substr(0, query);
  const int port = std::stoi(port_text);
  const std::string host = "Host: 127.0.0.1:" + port_text + "\r\n";
  const std::string cookie = "Cookie: gameclient-view-" + port_text + "=" + address.substr(query + 4) + "\r\n";
  std::vector<int> peers;
  for (int i = 0; i < 8; ++i) {
    const int fd = rawsock::Connect(port);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(rawsock::Send(fd, "GET /events HTTP/1.1\r\n" + host + cookie + "\r\n"));
    // Waiting for the first tree event proves that the stream is being served before the signal is
    // sent.
    EXPECT_NE(rawsock::ReadUntil(fd, "event: tree", 10s).find("event: tree"), std::string::npos);
    peers.push_back(fd);
  }
  for (int i = 0; i < 8; ++i) {
    const int fd = rawsock::Connect(port);
    ASSERT_GE(fd, 0);
    // The blank line that would end the headers is left out on purpose, so the server still waits
    // for the rest of these eight requests.
    ASSERT_TRUE(rawsock::Send(fd, "GET /tree HTTP/1.1\r\n" + host));
    peers.push_back(fd);
  }
  const auto asked = std::chrono::steady_clock::now();
  // An empty result means that the client had not ended within the second.
  const std::optional<int> status = client.StopWith(SIGINT, 1s);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
  ASSERT_TRUE(status.has_value()) << "still running " << took.count() << " ms after Ctrl-C\n" << client.err();
  EXPECT_EQ(*status, 0) << client.err();
  // The pages heard the stop before their connections closed.
  EXPECT_NE(rawsock::ReadAll(peers.front(), 1s).find("event: stopped"), std::string::npos);
  // The peers are closed only after the client has ended, so their hanging up cannot be what lets
  // it stop.
  for (const int fd : peers) ::close(fd);
}

}  // namespace
