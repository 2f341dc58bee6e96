// The mailbox list, the mail red dot, the event content and the lobby notice texts, on
// one game controller for the whole run; the last byte picks the reply.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "engine/services/settings_store.h"
#include "fuzz/fuzz_support.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_settings_part.h"
#include "game/net/game_platform.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet_log();
  static eng::services::MemorySettingsStore* settings = new eng::services::MemorySettingsStore;
  GamePlatform::settings = settings;
  (void)fuzz_support::game_stage();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const uint8_t pick = in.ConsumeIntegral<uint8_t>();
  const std::string text = in.ConsumeRemainingBytesAsString();
  GameManager& game = fuzz_support::game_stage();
  switch (pick % 4) {
    case 0: PartOf<GameManagerCorePart>(game).getpostboxlist(text); break;
    case 1: PartOf<GameManagerCorePart>(game).UpdatePostboxRedPoint(text); break;
    case 2: PartOf<GameManagerCorePart>(game).SetEventContent(text); break;
    default:
      // The lobby notices come with the user data; their red dot and the seen marks.
      PartOf<GameManagerSettingsPart>(game).admin_noticemessage = text;
      (void)PartOf<GameManagerCorePart>(game).GetNoticeMessageRedDot();
      PartOf<GameManagerCorePart>(game).ResetNoticeMessagePlayerPrefabs();
      break;
  }
  return 0;
}
