#pragma once
// The game stage started as the client starts it and played into the lobby, for the
// benchmarks that apply a large body there and read what it cost in memory
// (support/harness/process_memory.h).

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "game/game_statics.h"
#include "support/harness/stage.h"

namespace bench {

// Runs `body(world, stage)` on a fresh game stage in the lobby, between two resets of the
// game's statics; false, with the run skipped, when the lobby is not reached.
template <class Body>
bool InLobby(benchmark::State& state, Body&& body) {
  ResetGameStatics();
  bool reached = false;
  {
    eng::World world;
    test_support::GameStage stage(world);
    stage.Build();
    reached = test_support::RunFrames(world, test_support::GameStage::Started) &&
              test_support::RunFrames(world, [&] { return stage.Settled(); });
    if (reached) {
      body(world, stage);
    } else {
      state.SkipWithError("the game did not reach the lobby");
    }
    stage.Release();
  }
  ResetGameStatics();
  return reached;
}

}  // namespace bench
