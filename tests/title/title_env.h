#pragma once

// The stages of the title and the patcher tests, shared by the title unit tests and the
// loopback integration tests.
#include "engine/core/world.h"
#include "game/client/title/title_manager.h"

namespace title_env {

// The stages "Title" and "SampleScene"; the second counts its loads.
inline void AddStages(eng::World& world, int& gameStageLoads) {
  world.stages().add("Title", TitleManager::BuildStage);
  world.stages().add("SampleScene", [&gameStageLoads](eng::World& w) {
    w.create("GameStage");
    ++gameStageLoads;
  });
}

}  // namespace title_env
