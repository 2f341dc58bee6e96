#pragma once

#include "engine/core/handle.h"
#include "game/battle/adventure/game_manager_adventure_headers_part.h"
#include "game/battle/game_manager_battle_header_part.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/battle/team/game_manager_pvp_battle_headers_part.h"
#include "game/events/game_manager_events_header_part.h"
#include "game/events/game_manager_events_part.h"
#include "game/girls/game_manager_combat_part.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/girls/game_manager_girls_header_part.h"
#include "game/guild/game_manager_guild_header_part.h"
#include "game/guild/game_manager_guild_part.h"
#include "game/items/game_manager_girl_list_part.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/game_manager_items_header_part.h"
#include "game/items/game_manager_owned_girls_part.h"
#include "game/lobby/game_manager_lobby_part.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/net/game_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_settings_part.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/game_manager_pvp_header_part.h"
#include "game/replies/game_manager_replies_part.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/shop/game_manager_shop_header_part.h"
#include "game/ui/game_manager_reward_part.h"
#include "game/ui/game_manager_ui_part.h"
#include "game/ui/topbar/game_manager_topbar_part.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/game_manager_worldmap_header_part.h"

// The controller of the game stage, a behaviour on the stage's "GameManager" object,
// assembled from its core (game/net/game_manager.h) and one part per feature, each in its
// feature's folder; a member is still `GameManager::Name`. Only the sources that need the
// complete class include this: the accessors, the stage and the dispatch tables. Every
// other source includes game/net/game_manager_fwd.h and the part headers it uses.
class GameManager : public GameManagerCorePart,
                    public GameManagerSettingsPart,
                    public GameManagerBackKeyPart,
                    public GameManagerTopBarPart,
                    public GameManagerRewardPart,
                    public GameManagerUiPart,
                    public GameManagerRepliesPart,
                    public GameManagerLobbyPart,
                    public GameManagerGirlsPart,
                    public GameManagerItemsPart,
                    public GameManagerGirlListPart,
                    public GameManagerOwnedGirlsPart,
                    public GameManagerInventoryPart,
                    public GameManagerShopPart,
                    public GameManagerGuildPart,
                    public GameManagerPvpPart,
                    public GameManagerWorldmapPart,
                    public GameManagerMysteryDungeonPart,
                    public GameManagerEventsPart,
                    public GameManagerBattlePart,
                    public GameManagerCombatPart,
                    public GameManagerAdventureHeadersPart,
                    public GameManagerBattleHeaderPart,
                    public GameManagerPvpBattleHeadersPart,
                    public GameManagerEventsHeaderPart,
                    public GameManagerGirlsHeaderPart,
                    public GameManagerGuildHeaderPart,
                    public GameManagerItemsHeaderPart,
                    public GameManagerLobbyHeaderPart,
                    public GameManagerPvpHeaderPart,
                    public GameManagerShopHeaderPart,
                    public GameManagerWorldmapHeaderPart {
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
// instantiations in game_manager_class.cpp.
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
