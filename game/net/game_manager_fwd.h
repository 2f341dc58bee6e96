#pragma once

// What a source needs to name the game controller and reach its parts without the whole
// controller: the controller and its parts, the player state, and the part accessors. The
// accessors are defined once, in game/stage/game_manager_class.cpp, for every part, so a
// source that uses one part includes that part's header only (the core is
// game/net/game_manager.h, the complete class game/stage/game_manager_class.h).
class GameManager;
class playerinfo;
namespace eng {
class Component;
using Behaviour = Component;
template <class T>
class Handle;
}  // namespace eng

class GameManagerCorePart;
class GameManagerSettingsPart;
class GameManagerBackKeyPart;
class GameManagerTopBarPart;
class GameManagerRewardPart;
class GameManagerUiPart;
class GameManagerRepliesPart;
class GameManagerLobbyPart;
class GameManagerGirlsPart;
class GameManagerItemsPart;
class GameManagerGirlListPart;
class GameManagerOwnedGirlsPart;
class GameManagerInventoryPart;
class GameManagerShopPart;
class GameManagerGuildPart;
class GameManagerPvpPart;
class GameManagerWorldmapPart;
class GameManagerMysteryDungeonPart;
class GameManagerEventsPart;
class GameManagerBattlePart;
class GameManagerCombatPart;
class GameManagerAdventureHeadersPart;
class GameManagerBattleHeaderPart;
class GameManagerPvpBattleHeadersPart;
class GameManagerEventsHeaderPart;
class GameManagerGirlsHeaderPart;
class GameManagerGuildHeaderPart;
class GameManagerItemsHeaderPart;
class GameManagerLobbyHeaderPart;
class GameManagerPvpHeaderPart;
class GameManagerShopHeaderPart;
class GameManagerWorldmapHeaderPart;

// True for the controller's part classes; a new part adds itself here and to the
// instantiations in game/stage/game_manager_class.cpp.
template <class T>
inline constexpr bool kIsGameManagerPart = false;
template <class T>
concept GameManagerPart = kIsGameManagerPart<T>;
template <> inline constexpr bool kIsGameManagerPart<GameManagerCorePart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerSettingsPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerBackKeyPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerTopBarPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerRewardPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerUiPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerRepliesPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerLobbyPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerGirlsPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerItemsPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerGirlListPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerOwnedGirlsPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerInventoryPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerShopPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerGuildPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerPvpPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerWorldmapPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerMysteryDungeonPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerEventsPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerBattlePart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerCombatPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerAdventureHeadersPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerBattleHeaderPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerPvpBattleHeadersPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerEventsHeaderPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerGirlsHeaderPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerGuildHeaderPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerItemsHeaderPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerLobbyHeaderPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerPvpHeaderPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerShopHeaderPart> = true;
template <> inline constexpr bool kIsGameManagerPart<GameManagerWorldmapHeaderPart> = true;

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
