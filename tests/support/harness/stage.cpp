#include "support/harness/stage.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/services/local_store.h"
#include "game/client/patch/patch_manager.h"
#include "game/client/text_manager.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"
#include "game/stage/game_stage.h"
#include "localserver/reply_script.h"
#include "support/harness/built_content.h"

namespace test_support {

bool RunFrames(eng::World& world, const std::function<bool()>& condition, int max_frames, eng::Micros frame) {
  for (int i = 0; i < max_frames; ++i) {
    if (condition()) return true;
    world.frame(frame);
  }
  return condition();
}

ProcessButton& AddIdleController(eng::World& world) {
  eng::Object& holder = world.create("ProcessButton");
  holder.set_active(false);
  return AddProcessButton(holder);
}

GameStage::GameStage(eng::World& world) : m_world(world) {
  m_services.emplace(eng::services::open_test_services(m_dir.path(), m_http));
  m_peer = std::make_unique<LocalPeer>(*m_http);
  if (auto* store = dynamic_cast<eng::services::LocalStore*>(m_services->purchases.get())) {
    m_peer->set_store_key(store->public_key());
  }
  m_platform = std::make_unique<driver::PlatformSetup>(world, *m_services, driver::AddressesFor(LocalPeer::kBase));
  UseBuiltContent();
  // The game's periodic content check reads the version file of the content it runs on, as
  // a client that finished its download would.
  PatchManager::patchVersionURL = std::string(LocalPeer::kContent) + "patchlist/resourceversion.jqx";
  FileManager::id = "user-1";
  FileManager::ServerID = "local1";
  TextManager::Instance().mLanguageIndex = 2;
  // The peer's replies tell the server's time by the world's clock, so the server clock
  // matches the device clock unless a caller says otherwise.
  localserver::SetReplyClock([] { return eng::world().wall_clock().now_unix() / eng::k_micros_per_second; });
  eng::services::ScriptedHttpClient* http = m_http.get();
  world.add_pre_frame_hook([http] { http->poll(); });
}

GameStage::~GameStage() { Release(); }

void GameStage::Build() { BuildGameStage(m_world); }

bool GameStage::Started() {
  const GameManagerCorePart* game = LivePart<GameManagerCorePart>();
  return game != nullptr && PartOf<GameManagerCorePart>(*game).isInit;
}

bool GameStage::Settled() const { return m_http->in_flight() == 0 && !NetworkManager::instance().sendPacket; }

void GameStage::Release() {
  if (!m_platform) return;
  localserver::SetReplyClock({});
  m_platform.reset();
  ReleaseBuiltContent();
}

}  // namespace test_support
