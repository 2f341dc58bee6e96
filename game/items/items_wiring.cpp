#include "game/items/items_wiring.h"

#include <string>
#include <utility>

#include "game/guild/guild_links.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/process_button_chaos_cube_part.h"
#include "game/items/process_button_dress_room_part.h"
#include "game/items/process_button_goods_use_part.h"
#include "game/net/game_manager_fwd.h"
#include "game/pvp/pvp_links.h"
#include "game/ui/process_button_fwd.h"
#include "game/worldmap/worldmap_links.h"

void WireItemsLinks() {
  GuildLinks& guild = LinksAboveGuild();
  guild.UpdateUseCountAllforGuildScout = [](ProcessButton& ui, std::string Min) {
    PartOf<ProcessButtonGoodsUsePart>(ui).UpdateUseCountAllforGuildScout(std::move(Min));
  };
  guild.UpdateLiveUseCountAllforGuildScout = [](std::string Min) {
    if (auto* live = LivePart<ProcessButtonGoodsUsePart>()) live->UpdateUseCountAllforGuildScout(std::move(Min));
  };
  guild.GetUseCountAllforGuildScout = [](ProcessButton& ui, std::string Min) {
    return PartOf<ProcessButtonGoodsUsePart>(ui).GetUseCountAllforGuildScout(std::move(Min));
  };
  PvpLinks& pvp = LinksAbovePvp();
  pvp.UpdateLiveUseCountAll = [] {
    if (auto* live = LivePart<ProcessButtonGoodsUsePart>()) live->UpdateUseCountAll();
  };
  pvp.GetUseCountAll = [](ProcessButton& ui) { return PartOf<ProcessButtonGoodsUsePart>(ui).GetUseCountAll(); };
  pvp.checkpropertydot = [](GameManager& game) { PartOf<GameManagerInventoryPart>(game).checkpropertydot(); };
  WorldmapLinks& map = LinksAboveWorldmap();
  map.OpenDressRoomShopPopup = [](ProcessButton& ui) { PartOf<ProcessButtonDressRoomPart>(ui).OpenDressRoomShopPopup(); };
  map.ChaosCubeMaterialDotCheck = [](ProcessButton& ui, bool isWorldMapCall) {
    PartOf<ProcessButtonChaosCubePart>(ui).ChaosCubeMaterialDotCheck(isWorldMapCall);
  };
  map.chaosCubeDotOn = [](ProcessButton& ui) { return !PartOf<ProcessButtonChaosCubePart>(ui).CubeDotDict.empty(); };
}
