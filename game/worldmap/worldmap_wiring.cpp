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
#include "game/worldmap/mystery/process_button_mystery_part.h"
#include "game/worldmap/process_button_worldmap_part.h"
#include "game/worldmap/world_map_time.h"

void WireWorldmapLinks() {
  LobbyLinks& lobby = LinksAboveLobby();
  lobby.UpdateCheckBox = [](ProcessButton& ui, int32_t iVal) {
    PartOf<ProcessButtonWorldmapPart>(ui).UpdateCheckBox(iVal);
  };
  lobby.ServerNow = [] { return worldmap::ServerNow(); };
  BattleLinks& battle = LinksAboveBattle();
  battle.legenddungeonUserInfo = [](ProcessButton& ui) -> std::map<int32_t, std::string>& {
    return PartOf<ProcessButtonWorldmapPart>(ui).legenddungeonUserInfo;
  };
  battle.liveLegenddungeonUserInfo = []() -> const std::map<int32_t, std::string>* {
    const auto* world = LivePart<ProcessButtonWorldmapPart>();
    return world != nullptr ? &world->legenddungeonUserInfo : nullptr;
  };
  battle.CloseLegendGirlDungeon = [](ProcessButton& ui) { PartOf<ProcessButtonWorldmapPart>(ui).CloseLegendGirlDungeon(); };
  battle.OnClickCloseExternalShop = [](ProcessButton& ui) {
    PartOf<ProcessButtonWorldmapPart>(ui).OnClickCloseExternalShop();
  };
  battle.IsCollectDimentionCrackTime = [](ProcessButton& ui) -> bool& {
    return PartOf<ProcessButtonWorldmapPart>(ui).IsCollectDimentionCrackTime;
  };
  battle.currentDimentionCrackEventIndex = [](ProcessButton& ui) -> int32_t& {
    return PartOf<ProcessButtonWorldmapPart>(ui).currentDimentionCrackEventIndex;
  };
  battle.liveUseDimentionCrackCount = []() -> std::string* {
    auto* worldmap = LivePart<ProcessButtonWorldmapPart>();
    return worldmap != nullptr ? &worldmap->useDimentionCrackCount : nullptr;
  };
  battle.OpenLiveDimentionCrack = [] {
    if (auto* worldmap = LivePart<ProcessButtonWorldmapPart>()) worldmap->OpenDimentionCrack();
  };
  battle.OnClickMysteryDungeonEventStore = [](ProcessButton& ui, bool playsound, bool isWarpBuy) {
    PartOf<ProcessButtonMysteryDungeonPart>(ui).OnClickMysteryDungeonEventStore(playsound, isWarpBuy);
  };
  battle.OnExitLiveMysteryDungeonBattleField = [](eng::ui::ObjectRef obj) {
    if (auto* worldmap = LivePart<ProcessButtonWorldmapPart>()) worldmap->OnExitMysteryDungeonBattleField(obj);
  };
  using Category = PlayerContentKinds::ContentsOpenTermCategories;
  LinksAboveGirls().GetContentsOpenTerms = [](ProcessButton& ui, Category category) {
    return PartOf<ProcessButtonWorldmapPart>(ui).GetContentsOpenTerms(category);
  };
  LinksAboveEvents().GetContentsOpenTerms = [](const ProcessButton& ui, Category category) {
    return PartOf<ProcessButtonWorldmapPart>(ui).GetContentsOpenTerms(category);
  };
  lobby.isFirstUpdateadventure = [](ProcessButton& ui) -> bool& {
    return PartOf<ProcessButtonWorldmapPart>(ui).isFirstUpdateadventure;
  };
  lobby.updategirldateprice = [](ProcessButton& ui) { PartOf<ProcessButtonWorldmapPart>(ui).updategirldateprice(); };
  lobby.GetPostboxRedPoint = [](ProcessButton& ui) { PartOf<ProcessButtonWorldmapPart>(ui).GetPostboxRedPoint(); };
  lobby.updateWorldMapRedPoint = [](ProcessButton& ui) { PartOf<ProcessButtonWorldmapPart>(ui).updateWorldMapRedPoint(); };
}
