// From the user-data reply to the lobby with the large table set loaded: the reply applied,
// the text tables taken in and the start of the game, in CPU time of this thread. Every
// round starts on a fresh world whose tables were loaded before the clock runs.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/game_data_manager.h"
#include "game/game_statics.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button.h"
#include "localserver/gamedata/gamedata_fixture.h"
#include "localserver/userdata_fixture.h"

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const std::string& Tables() {
  static const std::string reply = localserver::GenerateSyntheticGameData(1, 1.0);
  return reply;
}

const std::string& UserData() {
  static const std::string reply = [] {
    std::vector<std::string> errors;
    localserver::UserDataFixture f =
        localserver::LoadUserDataFixture(GC_SOURCE_DIR "/content/fixtures/userdata.txt", errors);
    if (!errors.empty()) {
      std::fprintf(stderr, "user data fixture: %s\n", errors.front().c_str());
      std::abort();
    }
    return f.reply;
  }();
  return reply;
}

void BM_UserDataReplyToLobby(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::error);
  for (auto _ : state) {
    {
      // Set again in every round: the reset of the statics forgets it.
      GameDataManager::SetTextAssetSource([](std::string_view) { return std::optional<std::string>("word"); });
      eng::World world;
      // Both controllers on inactive objects: neither runs its start-up chain.
      eng::Object& uiHolder = world.create("ProcessButton");
      uiHolder.set_active(false);
      uiHolder.add<ProcessButton>();
      eng::Object& gameHolder = world.create("GameManager");
      gameHolder.set_active(false);
      GameManager& game = gameHolder.add<GameManager>();
      GameDataManager::LoadGameData(std::string(Tables()));
      if (!GameDataManager::IsLoadData()) {
        state.SkipWithError(("the tables did not load: " + std::string(GameDataManager::LoadError())).c_str());
        break;
      }

      state.counters["text_rows"] = GameDataManager::stringTableDev.Rows() + GameDataManager::stringTableUI.Rows() +
                                    GameDataManager::stringTableSystem.Rows();
      const double t0 = ThreadCpuSeconds();
      if (!game.ReceiveUserData(UserData())) state.SkipWithError("the user data was refused");
      game.StartGame();
      const double t1 = ThreadCpuSeconds();
      state.SetIterationTime(t1 - t0);
    }
    ResetGameStatics();
  }
  state.counters["tables_MB"] = static_cast<double>(Tables().size()) / 1e6;
}
BENCHMARK(BM_UserDataReplyToLobby)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
