// A purchase paid in one run whose receipt check never succeeded (the game server refused
// it, as a run killed mid-purchase never hears it) stays pending with the local store in the
// data folder; the next run's store delivers it again, the built-in server grants it and the
// client confirms it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver.h"
#include "damaging_proxy.h"
#include "engine/services/local_store.h"
#include "engine/services/services.h"
#include "localserver/local_server.h"
#include "localserver/reply_script.h"

namespace {

namespace fs = std::filesystem;
namespace svc = eng::services;

std::vector<std::string> PendingIn(const fs::path& home) {
  auto services = svc::open_device_services(home);
  EXPECT_TRUE(services) << services.error().message;
  auto* store = dynamic_cast<svc::LocalStore*>(services.value().purchases.get());
  EXPECT_NE(store, nullptr);
  return store != nullptr ? store->pending_orders() : std::vector<std::string>{};
}

// The purchase script up to the touch of the pack, then time for the check.
fs::path BuyScript(const fs::path& home) {
  const fs::path script = home / "buy.txt";
  std::ifstream in(fs::path(GC_SOURCE_DIR) / "app/scripts/store_purchase.txt");
  std::ofstream outFile(script);
  for (std::string line; std::getline(in, line);) {
    outFile << line << "\n";
    if (line.rfind("touch UI Root/base/Store/", 0) == 0) break;
  }
  outFile << "wait 2\n";
  return script;
}

// The second start: the terms, the sign-in and the content are remembered; then `tail`.
fs::path AgainScript(const fs::path& home, const std::string& tail) {
  const fs::path again = home / "again.txt";
  std::ofstream(again) << "expect UI Root/Title/Sprite\n"
                          "touch UI Root/Title/Sprite\n"
                          "expect UI Root/base/SelectServer/CurrentServer/ButtonEnterServer\n"
                          "touch UI Root/base/SelectServer/CurrentServer/ButtonEnterServer\n"
                          "expect-game\n"
                          "expect UI Root/base/Lobby/ExitButton\n"
                       << tail;
  return again;
}

TEST(PurchaseRestart, APurchaseLeftPendingIsConfirmedAtTheNextStart) {
  const fs::path home = fs::temp_directory_path() / ("gc-purchase-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  const fs::path script = BuyScript(home);
  const fs::path again = AgainScript(home, "expect UI Root/base/IntroMessage/Back (1)\nlog\n");

  // Run 1: a server whose receipt checks are down.
  localserver::LocalServer down;
  localserver::ReplyScript refuse;
  refuse.kind = 42;
  refuse.header = "42,False,down";
  down.add_game_script(refuse);
  ASSERT_TRUE(down.start());
  {
    driver::Options options;
    options.data_dir = home.string();
    options.server = down.base_url();
    options.script = script.string();
    options.fast = true;
    options.tree = false;
    std::stringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(driver::Run(options, out, err, in), 0) << out.str() << err.str();
  }
  down.stop();
  const std::vector<std::string> pending = PendingIn(home);
  ASSERT_EQ(pending.size(), 1u);

  // Run 2: against the built-in server, which holds the store's key.
  {
    driver::Options options;
    options.data_dir = home.string();
    options.script = again.string();
    options.fast = true;
    options.tree = false;
    std::stringstream in;
    std::ostringstream out, err;
    ASSERT_EQ(driver::Run(options, out, err, in), 0) << out.str() << err.str();
    EXPECT_NE(out.str().find("purchase: step 5 of user local-user at GooglePlay: product gc.dia.2, order " + pending[0]),
              std::string::npos)
        << out.str() << err.str();
  }
  EXPECT_TRUE(PendingIn(home).empty());
  fs::remove_all(home);
}

// The store's public key in that data folder, as the built-in server would take it.
std::string StoreKeyIn(const fs::path& home) {
  auto services = svc::open_device_services(home);
  EXPECT_TRUE(services) << services.error().message;
  auto* store = services ? dynamic_cast<svc::LocalStore*>(services.value().purchases.get()) : nullptr;
  return store != nullptr ? store->public_key() : std::string();
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct Kill {
  const char* name;
  integration::Damage damage;
  bool reachesServer;  // the server acted on the check before its reply was lost
  friend void PrintTo(const Kill& k, std::ostream* os) { *os << k.name; }
};

const Kill kKills[] = {
    {"BeforeTheServerChecked", integration::Damage::no_reply, false},
    {"AfterTheGrantWithAServerError", integration::Damage::server_error, true},
    {"AfterTheGrantWithAnEmptyReply", integration::Damage::empty, true},
    {"AfterTheGrantWithTheConnectionClosed", integration::Damage::no_reply, true},
};

class PurchaseKilled : public testing::TestWithParam<Kill> {};

// A run whose receipt check's reply never reaches the client, whether the server granted
// the order first or not, then a second start against a server restarted on the same data
// folder: the order is granted once and confirmed to the store once.
TEST_P(PurchaseKilled, AtAnyStepTheOrderIsGrantedOnceAndConfirmedOnce) {
  const Kill& kill = GetParam();
  const fs::path home = fs::temp_directory_path() / ("gc-purchase-kill-" + std::to_string(::getpid()) + kill.name);
  fs::remove_all(home);
  fs::create_directories(home);
  const fs::path script = BuyScript(home);
  const fs::path again = AgainScript(home, "wait 2\n");
  localserver::LocalServerOptions serverOptions;
  serverOptions.store_public_key = StoreKeyIn(home);
  serverOptions.data_dir = home / "server";
  const auto play = [&](const std::string& server, const fs::path& commands) {
    driver::Options options;
    options.data_dir = home.string();
    options.server = server;
    options.script = commands.string();
    options.fast = true;
    options.tree = false;
    std::stringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(driver::Run(options, out, err, in), 0) << out.str() << err.str();
    return out.str() + err.str();
  };
  std::vector<std::string> serverLog;
  {
    localserver::LocalServer first(serverOptions);
    ASSERT_TRUE(first.start());
    integration::DamagingProxy proxy(first.port(), "game", 42, kill.damage);
    if (kill.reachesServer) proxy.forward_first();
    ASSERT_TRUE(proxy.start());
    play(proxy.base_url(), script);
    EXPECT_EQ(proxy.damaged(), 1);
    serverLog = first.log_lines();
  }
  const std::vector<std::string> pending = PendingIn(home);
  ASSERT_EQ(pending.size(), 1u);
  const std::string order = pending[0];

  std::string secondRun;
  {
    localserver::LocalServer restarted(serverOptions);
    ASSERT_TRUE(restarted.start());
    secondRun = play(restarted.base_url(), again);
    for (const std::string& line : restarted.log_lines()) serverLog.push_back(line);
  }
  size_t grants = 0, replays = 0;
  for (const std::string& line : serverLog) {
    if (line.find("order '" + order + "' granted") != std::string::npos) ++grants;
    if (line.find("order '" + order + "' refused: replay") != std::string::npos) ++replays;
  }
  EXPECT_EQ(grants, 1u);
  EXPECT_EQ(replays, kill.reachesServer ? 1u : 0u);
  EXPECT_EQ(Count(secondRun, "purchase: step 5 of user local-user at GooglePlay: product gc.dia.2, order " + order), 1u)
      << secondRun;
  EXPECT_TRUE(PendingIn(home).empty());
  fs::remove_all(home);
}

INSTANTIATE_TEST_SUITE_P(Steps, PurchaseKilled, testing::ValuesIn(kKills),
                         [](const testing::TestParamInfo<Kill>& info) { return std::string(info.param.name); });

}  // namespace
