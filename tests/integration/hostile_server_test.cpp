// The road against a server whose replies a proxy damages: each start-up request gets
// random bytes, an empty body, a reply cut halfway or no answer at all. The run never
// crashes; it stops at once with the reason, or at the step's limit naming what hangs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "child_process.h"
#include "damaging_proxy.h"
#include "localserver/local_server.h"

namespace {

namespace fs = std::filesystem;
using integration::Damage;

const std::string kGameclient = std::string(GC_BINARY_DIR) + "/app/gameclient";
constexpr const char* kLimit = "6";

// What the road does about a damaged reply.
enum class Outcome {
  plays_on,   // the reply is not read (the device report): the road reaches the lobby
  stops,      // the road stops at once, with the reason
  waits,      // the road waits out the step's limit and names the request in flight
};

constexpr Damage kDamages[] = {Damage::random_bytes, Damage::empty, Damage::cut, Damage::hang};

struct Target {
  const char* name;
  const char* server;  // "login" or "game"
  int kind;
  bool first_run;      // reached before the content is in place
  Outcome outcome[4];  // for each of kDamages
  const char* unreadable;  // what the warning about a whole but unreadable reply says
};

constexpr Outcome P = Outcome::plays_on, S = Outcome::stops, W = Outcome::waits;
constexpr Target kTargets[] = {
    // A cut reply is a failed request, whether or not its text is read.
    {"device report", "login", 70, true, {P, P, S, P}, ""},
    {"server list", "login", 47, true, {S, S, S, W}, "the reply to PT_GET_SERVERLIST from "},
    {"game data", "game", 2, false, {S, S, S, W}, "the game data did not load: "},
    {"user data", "game", 1, false, {S, S, S, W}, "GameManager::ReceiveUserData: "},
};

class HostileServer : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gc-hostile-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(server.start());
  }
  void TearDown() override { fs::remove_all(dir); }

  integration::ChildResult Play(const std::string& base, const fs::path& home) {
    return integration::RunChild(kGameclient, {"--server", base, "--data-dir", home.string(), "--fast", "--limit",
                                               kLimit, "--no-tree"},
                                 std::chrono::seconds(60));
  }

  fs::path dir;
  localserver::LocalServer server;
};

TEST_F(HostileServer, EveryStartUpRequestSurvivesEveryDamage) {
  // A home that has played once holds the terms, the sign-in, the server and the content,
  // so the runs that aim at the game server's requests start from a copy of it.
  const fs::path played = dir / "played";
  {
    const integration::ChildResult r = Play(server.base_url(), played);
    ASSERT_TRUE(r.exited && r.status == 0) << r.out << r.err;
  }
  int run = 0;
  for (const Target& t : kTargets) {
    for (size_t i = 0; i < std::size(kDamages); ++i) {
      const Damage d = kDamages[i];
      SCOPED_TRACE(std::string(t.name) + ", " + integration::DamageName(d));
      integration::DamagingProxy proxy(server.port(), t.server, t.kind, d);
      ASSERT_TRUE(proxy.start());
      const fs::path home = dir / ("run" + std::to_string(++run));
      if (!t.first_run) fs::copy(played, home, fs::copy_options::recursive);
      const integration::ChildResult r = Play(proxy.base_url(), home);
      ASSERT_TRUE(r.exited) << "still running at the deadline\n" << r.out << r.err;
      EXPECT_GE(proxy.damaged(), 1) << r.out << r.err;
      switch (t.outcome[i]) {
        case Outcome::plays_on:
          EXPECT_EQ(r.status, 0) << r.out << r.err;
          EXPECT_NE(r.out.find("start-up: done; the lobby is shown"), std::string::npos) << r.out << r.err;
          break;
        case Outcome::stops:
          // At once: the step ends on the server's failure, not at its limit.
          EXPECT_EQ(r.status, 1) << r.out << r.err;
          EXPECT_NE(r.err.find("start-up: stopped:"), std::string::npos) << r.err;
          EXPECT_NE(r.err.find("the server failed; last warning: "), std::string::npos) << r.err;
          // The parser's reason for a reply that came whole, the transport's for a cut one.
          EXPECT_NE(r.err.find(d == Damage::cut ? "transfer closed with" : t.unreadable), std::string::npos) << r.err;
          break;
        case Outcome::waits:
          EXPECT_EQ(r.status, 1) << r.out << r.err;
          EXPECT_NE(r.err.find("within the time limit; in flight: POST " + proxy.base_url() + "/" + t.server + "/"),
                    std::string::npos)
              << r.err;
          break;
      }
    }
  }
}

// The first bundle download the server drops without a word while the others hang: the road
// stops at the error popup with those downloads still running, and the run ends cleanly
// (the bundle cache cancels them on its transport, which must still be there).
TEST_F(HostileServer, ABundleDroppedWithoutAReplyStopsTheRoadWithDownloadsInFlight) {
  integration::DamagingProxy proxy(server.port(), "content", -1, Damage::no_reply);
  proxy.then(Damage::hang);
  ASSERT_TRUE(proxy.start());
  const integration::ChildResult r = Play(proxy.base_url(), dir / "fresh");
  ASSERT_TRUE(r.exited) << "crashed or still running at the deadline\n" << r.out << r.err;
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_GE(proxy.damaged(), 1) << r.out << r.err;
  EXPECT_NE(r.err.find("the server failed; last warning: PatchManager: download failed (1 in a row): "),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("Empty reply from server"), std::string::npos) << r.err;
}

}  // namespace
