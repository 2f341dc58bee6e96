#pragma once

#include <string_view>

class GameManager;
class ProcessButton;
namespace eng {
class Object;
class World;
}  // namespace eng

// The game stage: the UI root "UI Root" (with "base" for popups, "Title", "Main", the
// lobby's "Background" picture and "WorldMap"), the UI controller's object "ProcessButton"
// and the game controller's object "GameManager", in that order, so the controller has
// wired the screens before the game controller starts the start-up chain. The driver and
// every test fixture build this same stage. Building it also installs the providers that
// the resource loader and the small widgets read of the game (`InstallGameProviders`).
inline constexpr std::string_view kGameStageName = "SampleScene";
void BuildGameStage(eng::World& world);

// Adds the game controller to `holder`, as the stage does; for the fixtures and benchmarks
// that build a controller without the whole stage.
GameManager& AddGameManager(eng::Object& holder);
// The same for the UI controller.
ProcessButton& AddProcessButton(eng::Object& holder);
// Forgets the UI controller's instance (the reset of every game static).
void ForgetProcessButton();
// The same for the game controller.
void ForgetGameManager();
