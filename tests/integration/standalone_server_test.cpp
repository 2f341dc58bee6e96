// The standalone local server as a program: its granted orders outlive a kill in its data
// folder, given or by default, and one folder serves one server at a time.
#ifdef GC_LOCALSERVER_PROGRAM
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/receipt.h"
#include "localserver/form.h"
#include "child_process.h"
#include "support/harness/services_fixtures.h"

namespace {

namespace fs = std::filesystem;
namespace rc = eng::services::receipt;
using integration::LiveChild;
using namespace std::chrono_literals;

// The game server's address the program prints once it listens; none when it did not start.
std::optional<std::string> GameUrl(LiveChild& server) {
  if (!server.WaitForOut("\ncontent ", 20s)) return std::nullopt;
  const std::string& out = server.out();
  const size_t at = out.find("game    ");
  if (at == std::string::npos) return std::nullopt;
  return out.substr(at + 8, out.find('\n', at) - at - 8);
}

// A check of one receipt by user "u1", as the client posts it.
std::string CheckBill(const std::string& gameUrl, const std::string& data) {
  const std::string base = gameUrl.substr(0, gameUrl.find("/game/"));
  httplib::Client client(base);
  const localserver::FormFields form = {{"data", data},          {"type", "42"},       {"User", "u1"},
                                        {"version", "1118"},      {"clientVersion", "1.0.46"},
                                        {"authkey", ""},          {"sequence", "0"}};
  auto res = client.Post("/game/0/Server.aspx", localserver::EncodeUrlEncodedForm(form),
                         "application/x-www-form-urlencoded");
  return res ? res->body : "no answer";
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class StandaloneServer : public testing::Test {
 protected:
  void SetUp() override {
    m_keys = *rc::NewKeyPair();
    m_bill = "GooglePlay*gc.dia.1*" + rc::Sign(m_keys.privateKey, {"LOCAL.7-kill", "gc.dia.1", "tok-7", 1700000000});
  }

  std::vector<std::string> Args(const std::optional<fs::path>& dataDir) const {
    std::vector<std::string> args{"--port", "0", "--store-key", m_keys.publicKey};
    if (dataDir) args.insert(args.end(), {"--data-dir", dataDir->string()});
    return args;
  }
  std::vector<std::string> Env() const {
    return {"HOME=" + (m_root / "home").string(), "GAMECLIENT_HOME=" + (m_root / "client").string()};
  }

  // Grants the order, is killed, starts again on the same folder and is asked once more.
  void GrantKillAndAskAgain(const std::optional<fs::path>& dataDir) {
    std::string log;
    {
      LiveChild first(GC_LOCALSERVER_PROGRAM, Args(dataDir), Env());
      const auto game = GameUrl(first);
      ASSERT_TRUE(game) << first.out() << first.err();
      EXPECT_EQ(CheckBill(*game, m_bill).substr(0, 7), "42,True");
      EXPECT_TRUE(first.WaitForErr("granted 100 crystals", 20s)) << first.err();
      first.StopWith(SIGKILL, 20s);
      log += first.err();
    }
    LiveChild again(GC_LOCALSERVER_PROGRAM, Args(dataDir), Env());
    const auto game = GameUrl(again);
    ASSERT_TRUE(game) << again.out() << again.err();
    EXPECT_EQ(CheckBill(*game, m_bill), "42,False,replay");
    EXPECT_TRUE(again.WaitForErr("refused: replay", 20s)) << again.err();
    again.StopWith(SIGKILL, 20s);
    log += again.err();
    EXPECT_EQ(Count(log, "granted"), 1u) << log;
  }

  test_support::TempDir m_dir;
  const fs::path& m_root = m_dir.path();
  rc::KeyPair m_keys;
  std::string m_bill;
};

TEST_F(StandaloneServer, AnOrderGrantedBeforeAKillIsAReplayAfterTheRestart) {
  const fs::path folder = m_root / "orders";
  GrantKillAndAskAgain(folder);
  EXPECT_TRUE(fs::exists(folder / "granted-orders.json"));
}

TEST_F(StandaloneServer, WithoutADataFolderItKeepsItsOrdersBesideTheClientsRoot) {
  GrantKillAndAskAgain(std::nullopt);
  EXPECT_TRUE(fs::exists(m_root / "client-localserver" / "granted-orders.json"));
  // Never in the client's own folder, whose built-in server keeps orders of its own.
  EXPECT_FALSE(fs::exists(m_root / "client"));
}

TEST_F(StandaloneServer, ASecondServerOnTheSameFolderIsRefusedAndTheFirstServesOn) {
  const fs::path folder = m_root / "orders";
  LiveChild first(GC_LOCALSERVER_PROGRAM, Args(folder), Env());
  const auto game = GameUrl(first);
  ASSERT_TRUE(game) << first.out() << first.err();

  LiveChild second(GC_LOCALSERVER_PROGRAM, Args(folder), Env());
  EXPECT_EQ(second.WaitForExit(20s), std::optional<int>(1));
  EXPECT_NE(second.err().find("the data folder " + folder.string() + " is in use by pid "), std::string::npos)
      << second.err();
  EXPECT_NE(second.err().find(" localserver"), std::string::npos);
  EXPECT_EQ(CheckBill(*game, m_bill).substr(0, 7), "42,True");
}

}  // namespace
#endif
