// The user-data reply: 40 sections read into a fresh player state, then the schedules,
// the hall of fame and the admin texts. One game controller lives in one world for the
// whole run, as in the game stage; no frame runs, so no request is sent.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/net/game_manager.h"

namespace {

GameManager* g_game = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::set_log_sink([](const eng::LogRecord&) {});
  // Never destroyed: the tables its destructor deregisters from are gone by exit.
  static eng::World* world = new eng::World;
  g_game = &world->create("GameManager").add<GameManager>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)g_game->ReceiveUserData(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
