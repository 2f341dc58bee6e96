// Ordinary game-server replies: the reply split (body records, then the header) and the
// header dispatch with every case group, on one game controller and one UI controller
// for the whole run, as in the game stage; no frame runs, so no request is sent.
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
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
  ProcessButton::instance = ui;
  g_game = &world->create("GameManager").add<GameManager>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  g_game->ReceiveSereverData(reply);
  // The header alone as well, also when the reply holds no '|'.
  g_game->ReceiveDataHeader(reply.substr(0, reply.find('|')));
  return 0;
}
