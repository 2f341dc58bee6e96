// The mailbox list, the mail red dot, the event content and the lobby notice texts, on
// one game controller for the whole run; the last byte picks the reply.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "engine/services/settings_store.h"
#include "fuzz/fuzz_support.h"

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
    case 0: game.getpostboxlist(text); break;
    case 1: game.UpdatePostboxRedPoint(text); break;
    case 2: game.SetEventContent(text); break;
    default:
      // The lobby notices come with the user data; their red dot and the seen marks.
      game.admin_noticemessage = text;
      (void)game.GetNoticeMessageRedDot();
      game.ResetNoticeMessagePlayerPrefabs();
      break;
  }
  return 0;
}
