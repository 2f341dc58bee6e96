// A reply body applied record by record to the fixture player: one game controller and one
// UI controller (neither started) live in one world for the whole run; each input starts
// from the player state the fixture's user data loaded, and one frame after it lets the
// requests and routines it started run out.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/guild/guild_manager.h"
#include "game/net/app_paths.h"
#include "game/net/game_manager.h"
#include "game/stage/game_stage.h"
#include "game/ui/process_button_access.h"
#include "localserver/reply_script.h"
#include "localserver/userdata_fixture.h"

namespace {

eng::World* g_world = nullptr;
GameManagerCorePart* g_game = nullptr;
ProcessButton* g_ui = nullptr;
::playerinfo* g_loaded = nullptr;

ProcessButton& IdleController(eng::World& world) {
  eng::Object& holder = world.create("ProcessButton");
  holder.set_active(false);
  return AddProcessButton(holder);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::set_log_sink([](const eng::LogRecord&) {});
  // Failed sends write the device log there rather than into the working folder.
  static std::string data = [] {
    char dir[] = "/tmp/fuzz_reply_body.XXXXXX";
    return std::string(mkdtemp(dir) != nullptr ? dir : "/tmp");
  }();
  AppPaths::persistentDataPath = data;
  // Never destroyed: the tables its destructor deregisters from are gone by exit.
  g_world = new eng::World;
  g_ui = &IdleController(*g_world);
  eng::Object& gameHolder = g_world->create("GameManager");
  gameHolder.set_active(false);
  g_game = &PartOf<GameManagerCorePart>(AddGameManager(gameHolder));
  g_world->create("GuildManager").add<GuildManager>();
  std::vector<std::string> errors;
  const auto user = localserver::LoadUserDataFixture(GC_SOURCE_DIR "/content/fixtures/userdata.txt", errors);
  if (!errors.empty() || !g_game->ReceiveUserData(localserver::WithReplyDates(user.reply))) std::abort();
  g_loaded = new ::playerinfo(g_game->playerinfo);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_game->playerinfo = *g_loaded;
  (void)g_game->ReceiveDataST(std::string_view(reinterpret_cast<const char*>(data), size));
  g_world->frame(eng::seconds_to_micros(1));
  // Delays of any length may have started; none may outlive its input.
  AsBehaviour(*g_ui).stop_all_routines();
  return 0;
}
