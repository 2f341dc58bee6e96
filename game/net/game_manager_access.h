#pragma once

#include "game/net/game_manager_part_trait.h"

// What a source needs to name the game controller and reach its parts without the whole
// controller: the controller, the player state, and the part accessors. A part declares
// itself one (`kIsGameManagerPart`) in its own header; its accessors are instantiated once,
// in its feature's registration (the shared parts' in game/stage/game_manager_class.cpp),
// so a source that uses one part includes that part's header only (the core is
// game/net/game_manager.h, the complete class game/stage/game_manager_class.h).
class GameManager;
class playerinfo;
namespace eng {
class Component;
using Behaviour = Component;
template <class T>
class Handle;
}  // namespace eng

// One part of the controller.
template <GameManagerPart Part>
Part& PartOf(GameManager& game);
template <GameManagerPart Part>
const Part& PartOf(const GameManager& game);

// The controller a part belongs to; parts reach the rest of the controller through it.
template <GameManagerPart Part>
GameManager& ControllerOf(Part& part);
template <GameManagerPart Part>
const GameManager& ControllerOf(const Part& part);

// Another part of the controller that part belongs to.
template <GameManagerPart To, GameManagerPart From>
To& PartOf(From& part) {
  return PartOf<To>(ControllerOf(part));
}
template <GameManagerPart To, GameManagerPart From>
const To& PartOf(const From& part) {
  return PartOf<To>(ControllerOf(part));
}

// The controller as the behaviour it is: its engine side (world, object, routines, timers).
eng::Behaviour& AsBehaviour(GameManager& game);
const eng::Behaviour& AsBehaviour(const GameManager& game);

// A handle to the controller, which reads as gone once the controller is destroyed, and
// that part of the controller a handle holds, or null once it is gone.
eng::Handle<GameManager> HandleOf(GameManager& game);
template <GameManagerPart Part>
Part* PartOf(const eng::Handle<GameManager>& game);

// The live controller of the game stage (`GameManager::instance`), or null while none runs.
GameManager* LiveGameManager();
// That part of the live controller, or null while none runs.
template <GameManagerPart Part>
Part* LivePart();

// The player state of the live controller, or null while none runs.
playerinfo* Player();
// The player state that controller owns.
playerinfo& Player(GameManager& game);
const playerinfo& Player(const GameManager& game);
