// The UI controller's frame with the lobby open and every count-down live: the per-frame
// jobs and the once-a-second tick, the tick run in every frame measured.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/idle_stage.h"
#include "bench/support/checks.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "game/data/player/device_time.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/harness/countdown_scene.h"

namespace {

constexpr eng::Micros kFrame = 16'667;

// The idle stage (the game manager and the controller on inactive objects, so neither starts
// its start-up chain), the lobby root with its purchase icons, and the count-down screens. Argument 0: rows in every list; argument 1: 1 runs the tick in every
// frame, 0 leaves it to its second (the frame's own jobs alone, as in most frames).
void BM_ControllerFrame(benchmark::State& state) {
  const eng::LogLevel level = eng::log_level();
  // The seams' debug lines would measure the log, not the loops.
  eng::set_log_level(eng::LogLevel::warning);
  {
    bench::IdleStage stage;
    eng::World& world = stage.world;
    GameManager& game = *stage.game;
    ProcessButton& ui = *stage.ui;

    eng::Object& lobby = world.create("Lobby");
    PartOf<ProcessButtonCorePart>(ui).MainUIObj[static_cast<size_t>(ProcessButtonCorePart::eMainUI::lobby)] = &lobby;
    eng::Object& icons = lobby.create_child("LobbyPurchaseItemGrid");
    PartOf<ProcessButtonCorePart>(ui).LobbymenuObj[static_cast<size_t>(ProcessButtonCorePart::eLobbyMenu::LobbyPurchaseItemGrid)] = &icons;
    for (int i = 0; i < 6; ++i) {
      test_support::MakeWidget<eng::ui::AnimationPlayer>(icons, "Icon" + std::to_string(i) + "/FX/Reflection/Reflection");
    }
    test_support::SceneTables tables;
    test_support::OpenCountdownScene(ui, game, tables, devicetime::Now(), static_cast<int>(state.range(0)));

    const bool tick = state.range(1) != 0;
    for (auto _ : state) {
      test_support::RestartCountdownGauges(ui);
      if (tick) PartOf<ProcessButtonCorePart>(ui).secondcheck = 0;
      world.frame(kFrame);
      PartOf<ProcessButtonFramePart>(ui).UpdateFrame();
    }
    state.SetLabel(tick ? "frame and tick" : "frame");
    // The last frame drew the date gauge, and a tick wrote the adventure screen's key
    // count-down.
    const auto& screens = PartOf<ProcessButtonScreensPart>(ui);
    const std::string gauge = test_support::LabelAt(*screens.date.get(), "Tab/GageBack/Label");
    if (bench::Check(state, !gauge.empty() && gauge != "(no label)", "the frame did not draw the date gauge") && tick) {
      const std::string left = test_support::LabelAt(*screens.adventureobj.get(), "MyInfo/totalkey/LabelTime");
      bench::Check(state, !left.empty() && left != "(no label)", "the tick wrote no count-down");
    }
  }
  eng::set_log_level(level);
}
BENCHMARK(BM_ControllerFrame)->Args({5, 1})->Args({50, 1})->Args({5, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
