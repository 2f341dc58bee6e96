// Ordinary game-server replies: the reply split (body records, then the header) and the
// header dispatch with every case group, on one game controller and one UI controller
// for the whole run, as in the game stage.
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
  const std::string_view reply = fuzz_support::text_of(data, size);
  GameManager& game = fuzz_support::game_stage();
  PartOf<GameManagerCorePart>(game).ReceiveSereverData(reply);
  // The header alone as well, also when the reply holds no '|'.
  PartOf<GameManagerCorePart>(game).ReceiveDataHeader(reply.substr(0, reply.find('|')));
  return 0;
}
