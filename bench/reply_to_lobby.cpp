// From the user-data reply to the lobby on the real start-up path: the game stage as the
// driver builds it, the content build's bundles and templates, the large table set as the
// game-data reply and the user-data fixture from the in-process server. The clock runs in
// this thread's CPU time over the frames from the user-data request to the start of the game
// (the reply applied, the text tables taken in, the lobby built from its template). Every
// round starts on a fresh world whose tables were loaded before the clock runs.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>

#include "bench/first_run.h"
#include "bench/support/cpu_time.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/game_data_manager.h"
#include "game/game_statics.h"
#include "game/net/network_manager.h"
#include "localserver/gamedata/gamedata_fixture.h"
#include "support/harness/stage.h"

namespace {

using bench::ThreadCpuSeconds;

// Minor page faults of this thread so far: first touches of fresh memory.
double ThreadPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_minflt);
}

const std::string& Tables() {
  static const std::string reply = localserver::GenerateSyntheticGameData(1, 1.0);
  return reply;
}

// The user-data request is out once the tables are in and nothing else is pending.
bool UserDataAsked(const eng::services::ScriptedHttpClient& http) {
  for (const auto& request : http.requests()) {
    for (const auto& field : request.fields) {
      if (field.name == "type" && field.value == "1") return true;
    }
  }
  return false;
}

void ReplyToLobby(benchmark::State& state) {
  eng::set_log_level(eng::LogLevel::error);
  for (auto _ : state) {
    ResetGameStatics();
    {
      eng::World world;
      test_support::GameStage stage(world);
      // The first post to the game server is the game-data request: it gets the large set.
      stage.http().reply(std::string(test_support::LocalPeer::kBase) + "/game/local1/Server.aspx",
                         eng::services::ScriptedReply::text(Tables()));
      stage.Build();
      if (!test_support::RunFrames(world, [&] { return UserDataAsked(stage.http()); })) {
        state.SkipWithError("the user data was never asked for");
        break;
      }
      if (GameDataManager::stringTableUI.Rows() < 1000) {
        state.SkipWithError("the large table set did not load");
        break;
      }
      const double objectsBefore = static_cast<double>(world.object_count());
      const double faults0 = ThreadPageFaults();
      const double t0 = ThreadCpuSeconds();
      const bool started = test_support::RunFrames(world, test_support::GameStage::Started);
      const double t1 = ThreadCpuSeconds();
      state.counters["page_faults"] = ThreadPageFaults() - faults0;
      if (!started) {
        state.SkipWithError("the game did not start");
        break;
      }
      state.SetIterationTime(t1 - t0);
      // The objects the start made: the lobby's template and what it opens.
      state.counters["objects_made"] = static_cast<double>(world.object_count()) - objectsBefore;
      state.counters["text_rows"] = GameDataManager::stringTableDev.Rows() + GameDataManager::stringTableUI.Rows() +
                                    GameDataManager::stringTableSystem.Rows();
      stage.Release();
    }
    ResetGameStatics();
  }
  state.counters["tables_MB"] = static_cast<double>(Tables().size()) / 1e6;
}
// The first round of the process, before anything has touched the grids or the caches:
// registered first, one iteration only, since a second is no longer first.
void BM_FirstReplyToLobby(benchmark::State& state) {
  static bool ran = false;
  if (bench::FirstRunOfProcess(state, ran)) ReplyToLobby(state);
}
void BM_UserDataReplyToLobby(benchmark::State& state) { ReplyToLobby(state); }
BENCHMARK(BM_FirstReplyToLobby)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserDataReplyToLobby)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
