#pragma once

#include "bench/support/game_wiring.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/net/game_manager_access.h"
#include "game/stage/game_stage.h"
#include "support/harness/stage.h"

namespace bench {

// The two controllers on objects that never start, as the reply tests hold them, on a game
// wired as the client wires it: replies apply through the features' record rows without
// the start-up chain or any request. Tables a benchmark loads go in after the stage is made
// (making it resets them).
struct IdleStage {
  GameWiring wiring;
  eng::World world;
  ProcessButton* ui;
  GameManager* game;
  IdleStage() : ui(&test_support::AddIdleController(world)) {
    eng::Object& gameHolder = world.create("GameManager");
    gameHolder.set_active(false);
    game = &AddGameManager(gameHolder);
  }
};

}  // namespace bench
