#pragma once

// What several targets share: a failed check is a finding, the log goes nowhere (a fuzzer
// makes millions of lines), and the game stage's two controllers live for the whole run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/net/game_manager_access.h"
#include "game/stage/game_stage.h"

namespace fuzz_support {

inline void check(bool ok) {
  if (!ok) std::abort();
}

// Returns 0, so that a target's initializer can be `return fuzz_support::quiet_log();`.
inline int quiet_log() {
  eng::set_log_sink([](const eng::LogRecord&) {});
  return 0;
}

inline std::string_view text_of(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A game controller and a UI controller, as in the game stage, in a world that is never
// destroyed (the tables their destructors deregister from are gone by exit). No frame
// runs, so the start-up chain sends nothing.
inline GameManager& game_stage() {
  static eng::World* world = new eng::World;
  // On an inactive object: registered, never started.
  static ProcessButton* ui = [] {
    eng::Object& holder = world->create("ProcessButton");
    holder.set_active(false);
    return &AddProcessButton(holder);
  }();
  (void)ui;
  static GameManager* game = &AddGameManager(world->create("GameManager"));
  return *game;
}

}  // namespace fuzz_support
