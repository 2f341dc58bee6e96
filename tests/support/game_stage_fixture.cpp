#include "support/game_stage_fixture.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager.h"
#include "game/net/game_stage.h"
#include "game/net/network_manager.h"
#include "game/ui/process_button.h"
#include "localserver/reply_script.h"
#include "support/built_content.h"

void GameStageFixture::SetUp() {
  CleanStaticsFixture::SetUp();
  m_services.emplace(eng::services::open_test_services(m_dir.path(), m_http));
  m_peer = std::make_unique<test_support::LocalPeer>(*m_http);
  m_platform = std::make_unique<driver::PlatformSetup>(world(), *m_services,
                                                       driver::AddressesFor(test_support::LocalPeer::kBase));
  test_support::UseBuiltContent();
  FileManager::id = "user-1";
  FileManager::ServerID = "local1";
  TextManager::Instance().mLanguageIndex = 2;
  // The peer's replies tell the server's time by the test's clock, so the server clock
  // matches the device clock unless a test says otherwise.
  localserver::SetReplyClock([] { return eng::world().wall_clock().now_unix() / eng::k_micros_per_second; });
  eng::services::ScriptedHttpClient* http = m_http.get();
  world().add_pre_frame_hook([http] { http->poll(); });
  if (m_startStage) StartStage();
}

void GameStageFixture::TearDown() {
  localserver::SetReplyClock({});
  m_platform.reset();
  test_support::ReleaseBuiltContent();
  CleanStaticsFixture::TearDown();
  m_peer.reset();
  m_services.reset();
}

void GameStageFixture::StartStage() {
  BuildGameStage(world());
  ASSERT_TRUE(run_until([] {
    const GameManager* g = GameManager::instance.get();
    return g != nullptr && g->isInit;
  })) << "the game stage did not reach the start of the game";
}

void GameStageFixture::SettleRequests() {
  eng::services::ScriptedHttpClient* http = m_http.get();
  ASSERT_TRUE(run_until([http] { return http->in_flight() == 0 && !NetworkManager::instance().sendPacket; }))
      << "the requests sent so far were not all answered";
}

ProcessButton& GameStageFixture::ui() {
  ProcessButton* ui = ProcessButton::instance.get();
  EXPECT_NE(ui, nullptr);
  return *ui;
}

GameManager& GameStageFixture::game() {
  GameManager* game = GameManager::instance.get();
  EXPECT_NE(game, nullptr);
  return *game;
}

std::vector<std::string> GameStageFixture::SentTotalpackets(size_t from) const { return SentData(40, from); }

std::vector<std::string> GameStageFixture::SentData(int32_t kind, size_t from) const {
  std::vector<std::string> out;
  const auto& requests = m_http->requests();
  const std::string type = std::to_string(kind);
  for (size_t i = from; i < requests.size(); ++i) {
    const auto& fields = requests[i].fields;
    const auto field = [&](std::string_view name) {
      for (const auto& f : fields) {
        if (f.name == name) return f.value;
      }
      return std::string();
    };
    if (field("type") == type) out.push_back(field("data"));
  }
  return out;
}

std::string GameStageFixture::ScreenSwitchOf(const std::string& line) {
  constexpr std::string_view kSwitch = "ProcessButton::ChangeUI(";
  if (line.rfind(kSwitch, 0) != 0) return {};
  const size_t comma = line.find(", \"", kSwitch.size());
  const size_t close = line.rfind("\") from ");
  if (comma == std::string::npos || close == std::string::npos || close < comma) return {};
  const std::string state = line.substr(kSwitch.size(), comma - kSwitch.size());
  const std::string value = line.substr(comma + 3, close - comma - 3);
  return "screen " + state + (value.empty() ? "" : " \"" + value + "\"");
}

std::vector<std::string> GameStageFixture::ScreenSwitches(size_t from) const {
  std::vector<std::string> out;
  for (size_t i = from; i < log_lines().size(); ++i) {
    if (std::string screen = ScreenSwitchOf(log_lines()[i].text); !screen.empty()) out.push_back(std::move(screen));
  }
  return out;
}

eng::Object* GameStageFixture::At(const std::string& path) const { return eng::world().try_find_path(path); }

namespace test_support {

ProcessButton& AddIdleController(eng::World& world) {
  eng::Object& holder = world.create("ProcessButton");
  holder.set_active(false);
  return holder.add<ProcessButton>();
}

}  // namespace test_support
