#pragma once

#include "game/battle/adventure/game_manager_adventure_headers_part.h"
#include "game/battle/battle_header_seams.h"
#include "game/battle/team/game_manager_pvp_battle_headers_part.h"
#include "game/events/events_header_seams.h"
#include "game/girls/girls_header_seams.h"
#include "game/guild/guild_header_seams.h"
#include "game/items/items_header_seams.h"
#include "game/lobby/lobby_header_seams.h"
#include "game/pvp/pvp_header_seams.h"
#include "game/shop/shop_header_seams.h"
#include "game/worldmap/worldmap_header_seams.h"

// The reply header cases of every feature, one part each, gathered so that `GameManager`
// derives from them through one base.
class GameManagerHeaderPart : public GameManagerAdventureHeadersPart,
                              public GameManagerBattleHeaderPart,
                              public GameManagerPvpBattleHeadersPart,
                              public GameManagerEventsHeaderPart,
                              public GameManagerGirlsHeaderPart,
                              public GameManagerGuildHeaderPart,
                              public GameManagerItemsHeaderPart,
                              public GameManagerLobbyHeaderPart,
                              public GameManagerPvpHeaderPart,
                              public GameManagerShopHeaderPart,
                              public GameManagerWorldmapHeaderPart {};
