/*
 * Fills the link tables of the battle, girls, guild, PvP, world map, events and lobby features
 * with functions that lead into the item parts. Those features can then call item code through
 * their own link headers without including anything from here. Most links take the ProcessButton
 * or GameManager from the caller, while the "Live" ones look up the current instance themselves
 * and do nothing when there is none. WireItemsLinks has to run before any of these links is
 * called.
 */
#include "game/items/items_wiring.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "game/battle/battle_links.h"
#include "game/events/events_links.h"
#include "game/girls/girls_links.h"
#include "game/guild/guild_links.h"
#include "game/items/game_manager_found_girl_list_part.h"
#include "game/items/game_manager_inventory_dots_part.h"
#include "game/items/game_manager_items_part.h"
#include "game/items/process_button_chaos_cube_dots_part.h"
#include "game/items/process_button_dress_room_part.h"
#include "game/items/process_button_inventory_looks_part.h"
#include "game/items/process_button_item_dissolve_part.h"
#include "game/items/process_button_private_item_part.h"
#include "game/items/process_button_stepped_counts_part.h"
#include "game/items/use_count.h"
#include "game/lobby/lobby_links.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/pvp_links.h"
#include "game/ui/process_button_access.h"
#include "game/worldmap/worldmap_links.h"

void WireItemsLinks() {
  // The strings are taken by value and moved on, so they are not copied a second time on the way
  // to the part.
  LinksAboveBattle().ClickCountDimentionCrackPowerUp =
      [](ProcessButton& ui, std::string stdGoodsId, std::string stdMaxCount, std::string girlindex,
         std::string isUseAll, std::string materialCount, std::string PowerUpMaterialType, bool isOnePunch) {
        PartOf<ProcessButtonSteppedCountsPart>(ui).ClickCountDimentionCrackPowerUp(
            std::move(stdGoodsId), std::move(stdMaxCount), std::move(girlindex), std::move(isUseAll),
            std::move(materialCount), std::move(PowerUpMaterialType), isOnePunch);
      };
  GirlsLinks& girls = LinksAboveGirls();
  // The caller has no game object to pass, so the live part is looked up at each call and tested
  // for null.
  girls.UpdateLiveInvenGirl = [](int32_t index) {
    if (GameManagerFoundGirlListPart* game = LivePart<GameManagerFoundGirlListPart>()) game->UpdateInvenGirl(index);
  };
  // Returns a copy of the filter, unlike the registry's navigation slot of the same name, which
  // gives out a pointer for writing.
  girls.invenGirlFilterType = [](const ProcessButton& ui) {
    return PartOf<ProcessButtonInventoryLooksPart>(ui).invenGirlFilterType;
  };
  girls.ShowsGirlStateButton = [](ProcessButton& ui, int32_t pictureGirlId) {
    return PartOf<ProcessButtonPrivateItemPart>(ui).ShowsGirlStateButton(pictureGirlId);
  };
  GuildLinks& guild = LinksAboveGuild();
  // Updates the live screen if there is one; the Get variant below needs a controller from the
  // caller and returns a result.
  guild.UpdateLiveUseCountAllforGuildScout = [](std::string Min) {
    if (auto* live = LivePart<ProcessButtonSteppedCountsPart>()) live->UpdateUseCountAllforGuildScout(std::move(Min));
  };
  guild.GetUseCountAllforGuildScout = [](ProcessButton& ui, std::string Min) {
    return PartOf<ProcessButtonSteppedCountsPart>(ui).GetUseCountAllforGuildScout(std::move(Min));
  };
  PvpLinks& pvp = LinksAbovePvp();
  pvp.UpdateLiveUseCountAll = [] {
    if (ProcessButton* live = LiveProcessButton()) use_count::UpdateUseCountAll(*live);
  };
  pvp.GetUseCountAll = [](ProcessButton& ui) { return use_count::GetUseCountAll(ui); };
  pvp.checkpropertydot = [](GameManager& game) { PartOf<GameManagerInventoryDotsPart>(game).checkpropertydot(); };
  WorldmapLinks& map = LinksAboveWorldmap();
  map.OpenDressRoomShopPopup = [](ProcessButton& ui) { PartOf<ProcessButtonDressRoomPart>(ui).OpenDressRoomShopPopup(); };
  map.ChaosCubeMaterialDotCheck = [](ProcessButton& ui, bool isWorldMapCall) {
    PartOf<ProcessButtonChaosCubeDotsPart>(ui).ChaosCubeMaterialDotCheck(isWorldMapCall);
  };
  // The explicit bool& return type matters: without it the lambda would return a copy, and writes
  // by the events code would not reach the flag.
  LinksAboveEvents().sendingItemDissolve = [](ProcessButton& ui) -> bool& {
    return PartOf<ProcessButtonItemDissolvePart>(ui).sendingItemDissolve;
  };
  // The dot is on as soon as CubeDotDict holds at least one entry, whatever the entry says.
  map.chaosCubeDotOn = [](ProcessButton& ui) {
    return !PartOf<ProcessButtonChaosCubeDotsPart>(ui).CubeDotDict.empty();
  };
  LobbyLinks& lobby = LinksAboveLobby();
  // Hands out the map itself, so changes made by the lobby act on the same entries that the
  // setinvennew record adds. A copy would leave the marks here unchanged.
  lobby.CheckNewGirl = [](GameManager& game) -> std::map<std::string, bool>& {
    return PartOf<GameManagerItemsPart>(game).CheckNewGirl;
  };
  lobby.CheckNewItem = [](GameManager& game) -> std::map<std::string, bool>& {
    return PartOf<GameManagerItemsPart>(game).CheckNewItem;
  };
  lobby.UpdateMySlotGirlInfo = [](GameManager& game) { PartOf<GameManagerItemsPart>(game).UpdateMySlotGirlInfo(); };
}
