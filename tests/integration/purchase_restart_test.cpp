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

TEST(PurchaseRestart, APurchaseLeftPendingIsConfirmedAtTheNextStart) {
  const fs::path home = fs::temp_directory_path() / ("gc-purchase-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  const fs::path script = home / "buy.txt";
  {
    std::ifstream in(fs::path(GC_SOURCE_DIR) / "app/scripts/store_purchase.txt");
    std::ofstream outFile(script);
    std::string line;
    // The purchase script up to the touch of the pack, then time for the refused check.
    while (std::getline(in, line)) {
      outFile << line << "\n";
      if (line.rfind("touch UI Root/base/Store/", 0) == 0) break;
    }
    outFile << "wait 2\n";
  }
  // The second start: the terms, the sign-in and the content are remembered.
  const fs::path again = home / "again.txt";
  std::ofstream(again) << "expect UI Root/Title/Sprite\n"
                          "touch UI Root/Title/Sprite\n"
                          "expect UI Root/base/SelectServer/CurrentServer/ButtonEnterServer\n"
                          "touch UI Root/base/SelectServer/CurrentServer/ButtonEnterServer\n"
                          "expect-game\n"
                          "expect UI Root/base/Lobby/ExitButton\n"
                          "expect UI Root/base/IntroMessage/Back (1)\n"
                          "log\n";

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
    EXPECT_NE(out.str().find("결제 단계:[5] ID:local-user 스토어:GooglePlay 아이템 코드:gc.dia.2 주문 번호:" + pending[0]),
              std::string::npos)
        << out.str() << err.str();
  }
  EXPECT_TRUE(PendingIn(home).empty());
  fs::remove_all(home);
}

}  // namespace
