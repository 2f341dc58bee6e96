// Login-server replies to the title: the server list (records, the chosen server, the
// rows of the recycling list) and the guest login, on the title stage built from the
// application package's scene, for the whole run.
#include <cstdint>
#include <string_view>

#include "engine/core/world.h"
#include "engine/services/settings_store.h"
#include "fuzz/fuzz_support.h"
#include "game/client/resources/builtin_resources.h"
#include "game/client/title/title_manager.h"
#include "game/net/game_platform.h"

namespace {

eng::World* g_world = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet_log();
  BuiltinResources::SetFolder(GC_SOURCE_DIR "/content/builtin");
  static eng::services::MemorySettingsStore* settings = new eng::services::MemorySettingsStore;
  GamePlatform::settings = settings;
  TitleManager::InstallPackageSources();
  // Never destroyed: the tables their destructors deregister from are gone by exit.
  g_world = new eng::World;
  g_world->stages().add("Title", TitleManager::BuildStage);
  g_world->stages().load("Title");
  for (int i = 0; i < 3; ++i) g_world->frame(16'667);
  fuzz_support::check(TitleManager::Instance() != nullptr);  // the scene built
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TitleManager* title = TitleManager::Instance();
  fuzz_support::check(title != nullptr);
  title->ReceiveSereverData(fuzz_support::text_of(data, size));
  g_world->frame(16'667);
  return 0;
}
