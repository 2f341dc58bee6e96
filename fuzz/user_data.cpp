// The user-data reply: 40 sections read into a fresh player state, then the schedules,
// the hall of fame and the admin texts. One game controller lives in one world for the
// whole run, as in the game stage; no frame runs, so no request is sent.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "game/net/game_manager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet_log();
  (void)fuzz_support::game_stage();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)PartOf<GameManagerCorePart>(fuzz_support::game_stage()).ReceiveUserData(fuzz_support::text_of(data, size));
  return 0;
}
