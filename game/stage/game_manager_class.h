#pragma once

#include "engine/core/handle.h"
#include "game/battle/game_manager_battle_parts.h"
#include "game/events/game_manager_events_parts.h"
#include "game/girls/game_manager_girls_parts.h"
#include "game/guild/game_manager_guild_parts.h"
#include "game/items/game_manager_items_parts.h"
#include "game/lobby/game_manager_lobby_parts.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_settings_parts.h"
#include "game/pvp/game_manager_pvp_parts.h"
#include "game/replies/game_manager_replies_part.h"
#include "game/shop/game_manager_shop_parts.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/game_manager_ui_part.h"
#include "game/ui/topbar/game_manager_topbar_part.h"
#include "game/worldmap/game_manager_worldmap_parts.h"

// The controller of the game stage, a behaviour on the stage's "GameManager" object,
// assembled from its core (game/net/game_manager.h), its other shared parts and one base per
// feature, each in its feature's folder; a member is still `GameManager::Name`. Only the sources that need the
// complete class include this: the accessors, the stage and the dispatch tables. Every
// other source includes game/net/game_manager_access.h and the part headers it uses.
class GameManager : public GameManagerCorePart,
                    public GameManagerSettingsParts,
                    public GameManagerBackKeyPart,
                    public GameManagerTopBarPart,
                    public GameManagerRewardPart,
                    public GameManagerUiPart,
                    public GameManagerRepliesPart,
                    public GameManagerLobbyParts,
                    public GameManagerGirlsParts,
                    public GameManagerItemsParts,
                    public GameManagerShopParts,
                    public GameManagerGuildParts,
                    public GameManagerPvpParts,
                    public GameManagerWorldmapParts,
                    public GameManagerEventsParts,
                    public GameManagerBattleParts {
 public:
  GameManager();

  // The live controller; reads as none while no game stage runs.
  static inline eng::Handle<GameManager> instance;

 protected:
  void on_create() override;
  void on_start() override;
  void on_update() override;
  void on_destroy() override;
};

// Inline here for the sources that include the whole controller; the others use the
// instantiations of GC_GAME_MANAGER_PART.
template <GameManagerPart Part>
GameManager& ControllerOf(Part& part) {
  return static_cast<GameManager&>(part);
}
template <GameManagerPart Part>
const GameManager& ControllerOf(const Part& part) {
  return static_cast<const GameManager&>(part);
}
template <GameManagerPart Part>
Part& PartOf(GameManager& game) {
  return game;
}
template <GameManagerPart Part>
const Part& PartOf(const GameManager& game) {
  return game;
}
template <GameManagerPart Part>
Part* PartOf(const eng::Handle<GameManager>& game) {
  GameManager* held = game.get();
  return held != nullptr ? static_cast<Part*>(held) : nullptr;
}
template <GameManagerPart Part>
Part* LivePart() {
  GameManager* game = GameManager::instance.get();
  return game != nullptr ? static_cast<Part*>(game) : nullptr;
}

// A part's accessors, once for the whole game (game_manager_class.cpp, from the shared
// parts and each feature's list in its `_parts.h`).
#define GC_GAME_MANAGER_PART(P)                              \
  template P& PartOf<P>(GameManager&);                       \
  template const P& PartOf<P>(const GameManager&);           \
  template GameManager& ControllerOf<P>(P&);                 \
  template const GameManager& ControllerOf<P>(const P&);     \
  template P* PartOf<P>(const eng::Handle<GameManager>&);    \
  template P* LivePart<P>();
