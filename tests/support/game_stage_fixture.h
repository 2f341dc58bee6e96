#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/platform_setup.h"
#include "engine/services/scripted_http.h"
#include "engine/services/services.h"
#include "support/local_peer.h"
#include "support/clean_statics_fixture.h"
#include "support/services_fixtures.h"

class GameManager;
class ProcessButton;

// The game stage as the driver builds it, on a manual clock, with the device services in
// memory, the content build's bundles as the downloaded content, and the local server's
// login and game servers answering in-process from the fixtures. SetUp plays the stage's
// start-up chain (game data, user data) to the start of the game, so a test begins where
// the player would see the lobby.
class GameStageFixture : public CleanStaticsFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  ProcessButton& ui();
  GameManager& game();
  test_support::LocalPeer& peer() { return *m_peer; }
  eng::services::Services& services() { return *m_services; }
  eng::services::Device& device() { return *m_services->device; }

  // Builds the stage and runs frames until the start of the game. Called by SetUp unless
  // m_startStage is false (then a test may change the fixtures first and call it itself).
  void StartStage();
  // Runs frames until every request sent so far has its reply handled (the lobby's entry
  // requests after start-up, say), so that a test's own record starts clean.
  void SettleRequests();
  // The data texts of the `PT_Totalpacket` requests the client sent (sub-kind and three
  // values, "241,,,"), from the `from`-th request on (see RequestCount).
  std::vector<std::string> SentTotalpackets(size_t from = 0) const;
  // The data texts of the requests of packet kind `kind` the client sent, from the `from`-th
  // request on, as they were posted (no frame needs to run).
  std::vector<std::string> SentData(int32_t kind, size_t from = 0) const;
  size_t RequestCount() const { return m_http->requests().size(); }
  // The screen switch writes one line for each call ("ProcessButton::ChangeUI(6, \"\") from 0");
  // for such a line "screen 6", or "screen 6 \"value\"" with an action value; else empty.
  static std::string ScreenSwitchOf(const std::string& line);
  // The screen switches logged from the `from`-th log line on, as ScreenSwitchOf gives them.
  std::vector<std::string> ScreenSwitches(size_t from) const;
  // The object at a path from the world's roots, or null (silent).
  eng::Object* At(const std::string& path) const;

  bool m_startStage = true;

 private:
  test_support::TempDir m_dir;
  std::shared_ptr<eng::services::ScriptedHttpClient> m_http = std::make_shared<eng::services::ScriptedHttpClient>();
  std::optional<eng::services::Services> m_services;
  std::unique_ptr<test_support::LocalPeer> m_peer;
  std::unique_ptr<driver::PlatformSetup> m_platform;
};

namespace test_support {

// A UI controller on an inactive object: it registers itself but never starts, so its
// start-up wiring (and its need of the content) stays out of tests of other code.
ProcessButton& AddIdleController(eng::World& world);

}  // namespace test_support
