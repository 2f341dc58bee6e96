#pragma once

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/net/game_manager_access.h"
#include "game/stage/game_stage.h"

namespace bench {

// The two controllers on objects that never start, as the tests hold them: replies apply
// without the start-up wiring or any request.
struct IdleStage {
  eng::World world;
  ProcessButton* ui;
  GameManager* game;
  IdleStage() {
    eng::Object& uiHolder = world.create("ProcessButton");
    uiHolder.set_active(false);
    ui = &AddProcessButton(uiHolder);
    eng::Object& gameHolder = world.create("GameManager");
    gameHolder.set_active(false);
    game = &AddGameManager(gameHolder);
  }
};

}  // namespace bench
