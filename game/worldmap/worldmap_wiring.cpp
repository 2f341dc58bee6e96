/*
 * Fills function slots in the link tables of the lobby, battle, girls and events features, so that
 * calls through those tables reach the world map's parts. WireWorldmapLinks has to run before such
 * a call is made. Slots given a controller work on that controller; the live ones look their part
 * up themselves and return null or do nothing when there is none. Some slots return references or
 * pointers into a part, so the caller then works on the part's own data.
 */
#include "game/worldmap/worldmap_wiring.h"

#include <cstdint>
#include <map>
#include <string>

#include "engine/ui/object_ref.h"
#include "game/battle/battle_links.h"
#include "game/events/events_links.h"
#include "game/girls/girls_links.h"
#include "game/lobby/lobby_links.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/worldmap/mystery/process_button_mystery_actions_part.h"
#include "game/worldmap/process_button_adventure_book_part.h"
#include "game/worldmap/process_button_contents_open_terms_part.h"
#include "game/worldmap/process_button_dimension_crack_part.h"
#include "game/worldmap/process_button_killing_time_part.h"
#include "game/worldmap/process_button_legend_dungeon_menu_part.h"
#include "game/worldmap/process_button_legend_dungeon_part.h"
#include "game/worldmap/process_button_mystery_battle_exits_part.h"
#include "game/worldmap/process_button_stored_choices_part.h"
#include "game/worldmap/process_button_worldmap_part.h"
#include "game/worldmap/world_map_red_point_queries.h"
#include "game/worldmap/world_map_time.h"

void WireWorldmapLinks() {
  LobbyLinks& lobby = LinksAboveLobby();
  lobby.UpdateCheckBox = [](ProcessButton& ui, int32_t iVal) {
    PartOf<ProcessButtonWorldmapPart>(ui).UpdateCheckBox(iVal);
  };
  lobby.ServerNow = [] { return worldmap::ServerNow(); };
  BattleLinks& battle = LinksAboveBattle();
  // The return type is written out because a lambda without it would return a copy of the map.
  // With it, the caller's changes land in legenddungeonUserInfo.
  battle.legenddungeonUserInfo = [](ProcessButton& ui) -> std::map<int32_t, std::string>& {
    return PartOf<ProcessButtonLegendDungeonPart>(ui).legenddungeonUserInfo;
  };
  // A read-only way in for callers with no controller at hand. Null means there is no live part,
  // so the pointer must be tested before use.
  battle.liveLegenddungeonUserInfo = []() -> const std::map<int32_t, std::string>* {
    const auto* world = LivePart<ProcessButtonLegendDungeonPart>();
    return world != nullptr ? &world->legenddungeonUserInfo : nullptr;
  };
  battle.CloseLegendGirlDungeon = [](ProcessButton& ui) { PartOf<ProcessButtonLegendDungeonPart>(ui).CloseLegendGirlDungeon(); };
  battle.OnClickCloseExternalShop = [](ProcessButton& ui) {
    PartOf<ProcessButtonLegendDungeonMenuPart>(ui).OnClickCloseExternalShop();
  };
  battle.IsCollectDimentionCrackTime = [](ProcessButton& ui) -> bool& {
    return PartOf<ProcessButtonDimensionCrackPart>(ui).IsCollectDimentionCrackTime;
  };
  battle.currentDimentionCrackEventIndex = [](ProcessButton& ui) -> int32_t& {
    return PartOf<ProcessButtonDimensionCrackPart>(ui).currentDimentionCrackEventIndex;
  };
  // Unlike the read-only map pointer above, this one lets the caller change the stored text. It
  // too is null without a live part.
  battle.liveUseDimentionCrackCount = []() -> std::string* {
    auto* worldmap = LivePart<ProcessButtonStoredChoicesPart>();
    return worldmap != nullptr ? &worldmap->useDimentionCrackCount : nullptr;
  };
  battle.OpenLiveDimentionCrack = [] {
    if (auto* worldmap = LivePart<ProcessButtonDimensionCrackPart>()) worldmap->OpenDimentionCrack();
  };
  battle.OnClickMysteryDungeonEventStore = [](ProcessButton& ui, bool playsound, bool isWarpBuy) {
    PartOf<ProcessButtonMysteryActionsPart>(ui).OnClickMysteryDungeonEventStore(playsound, isWarpBuy);
  };
  // Without a live part the call is dropped and obj goes unused.
  battle.OnExitLiveMysteryDungeonBattleField = [](eng::ui::ObjectRef obj) {
    if (auto* worldmap = LivePart<ProcessButtonMysteryBattleExitsPart>()) worldmap->OnExitMysteryDungeonBattleField(obj);
  };
  using Category = PlayerContentKinds::ContentsOpenTermCategories;
  LinksAboveGirls().GetContentsOpenTerms = [](ProcessButton& ui, Category category) {
    return PartOf<ProcessButtonContentsOpenTermsPart>(ui).GetContentsOpenTerms(category);
  };
  // The events table passes a const controller, so this query has to work without changing it,
  // unlike the girls' slot above.
  LinksAboveEvents().GetContentsOpenTerms = [](const ProcessButton& ui, Category category) {
    return PartOf<ProcessButtonContentsOpenTermsPart>(ui).GetContentsOpenTerms(category);
  };
  // Returned by reference, so the lobby can set the flag as well as read it.
  lobby.isFirstUpdateadventure = [](ProcessButton& ui) -> bool& {
    return PartOf<ProcessButtonAdventureBookPart>(ui).isFirstUpdateadventure;
  };
  lobby.updategirldateprice = [](ProcessButton& ui) { PartOf<ProcessButtonKillingTimePart>(ui).updategirldateprice(); };
  lobby.GetPostboxRedPoint = [](ProcessButton& ui) { GetPostboxRedPointOf(ui); };
  lobby.updateWorldMapRedPoint = [](ProcessButton& ui) { updateWorldMapRedPointOf(ui); };
}
