// The mailbox list, the mail red dot, the event content and the lobby notice texts, on
// one game controller for the whole run; the first byte picks the reply.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/settings_store.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"

namespace {

GameManager* g_game = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::set_log_sink([](const eng::LogRecord&) {});
  // Never destroyed: the tables their destructors deregister from are gone by exit.
  static eng::World* world = new eng::World;
  static ProcessButton* ui = new ProcessButton;
  static eng::services::MemorySettingsStore* settings = new eng::services::MemorySettingsStore;
  ProcessButton::instance = ui;
  GamePlatform::settings = settings;
  g_game = &world->create("GameManager").add<GameManager>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const uint8_t pick = in.ConsumeIntegral<uint8_t>();
  const std::string text = in.ConsumeRemainingBytesAsString();
  switch (pick % 4) {
    case 0: g_game->getpostboxlist(text); break;
    case 1: g_game->UpdatePostboxRedPoint(text); break;
    case 2: g_game->SetEventContent(text); break;
    default:
      // The lobby notices come with the user data; their red dot and the seen marks.
      g_game->admin_noticemessage = text;
      (void)g_game->GetNoticeMessageRedDot();
      g_game->ResetNoticeMessagePlayerPrefabs();
      break;
  }
  return 0;
}
