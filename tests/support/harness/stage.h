#pragma once
// The game stage as the driver builds it, for tests, benchmarks and outside tools, without a
// test framework: the device services in memory, the content build's bundles as the
// downloaded content, and the local server's login and game servers answering in-process
// from the fixtures, all on the caller's world and its manual clock.
//
//   eng::World world;
//   test_support::GameStage stage(world);
//   stage.Build();
//   test_support::RunFrames(world, test_support::GameStage::Started);
//
// The caller resets the game statics before the stage is made and after the world is gone
// (ResetGameStatics), as the test fixtures do.

#include <functional>
#include <memory>
#include <optional>

#include "app/platform_setup.h"
#include "engine/core/clock.h"
#include "engine/services/scripted_http.h"
#include "engine/services/services.h"
#include "support/harness/local_peer.h"
#include "support/harness/services_fixtures.h"

namespace eng {
class World;
}
class ProcessButton;

namespace test_support {

// 60 frames a second.
inline constexpr eng::Micros kFrame = 16'667;

// Runs frames of `frame` until the condition holds, at most `max_frames`; whether it held.
bool RunFrames(eng::World& world, const std::function<bool()>& condition, int max_frames = 600,
               eng::Micros frame = kFrame);

// A UI controller on an inactive object: it registers itself but never starts, so its
// start-up wiring (and its need of the content) stays out of tests of other code.
ProcessButton& AddIdleController(eng::World& world);

class GameStage {
 public:
  // Wires the platform, the content and the player's identity ("user-1" on "local1",
  // Japanese texts) into the world; nothing runs until its frames do.
  explicit GameStage(eng::World& world);
  // Releases what Release has not. The world runs no frame after the stage has gone.
  ~GameStage();
  GameStage(const GameStage&) = delete;
  GameStage& operator=(const GameStage&) = delete;

  // Builds the game stage; its start-up chain (game data, user data) runs in the frames
  // that follow, up to Started().
  void Build();
  // Whether the game has started (the stage's game manager is initialised).
  static bool Started();
  // Whether every request sent so far has its reply handled.
  bool Settled() const;
  // Takes back the platform wiring and the content while the world still lives; the
  // services and the peer stay until the stage goes.
  void Release();

  eng::services::ScriptedHttpClient& http() { return *m_http; }
  const eng::services::ScriptedHttpClient& http() const { return *m_http; }
  LocalPeer& peer() { return *m_peer; }
  eng::services::Services& services() { return *m_services; }

 private:
  eng::World& m_world;
  TempDir m_dir;
  std::shared_ptr<eng::services::ScriptedHttpClient> m_http = std::make_shared<eng::services::ScriptedHttpClient>();
  std::optional<eng::services::Services> m_services;
  std::unique_ptr<LocalPeer> m_peer;
  std::unique_ptr<driver::PlatformSetup> m_platform;
};

}  // namespace test_support
