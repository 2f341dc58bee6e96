/*
 * Fills the link tables of the battle, girls, guild, world map and lobby code with lambdas that
 * reach the PvP parts of the button controller. A slot holds its lambda only once this function
 * has run. Slots that take a `ProcessButton` look the part up at each call, so nothing is cached
 * here, while two battle slots take no controller and must cope with there being no live part.
 */
#include "game/pvp/pvp_wiring.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/handle.h"
#include "game/battle/battle_links.h"
#include "game/girls/girls_links.h"
#include "game/guild/guild_links.h"
#include "game/lobby/lobby_links.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/process_button_one_punch_ranking_part.h"
#include "game/pvp/process_button_pvp_lists_part.h"
#include "game/pvp/process_button_pvp_part.h"
#include "game/ui/process_button_access.h"
#include "game/worldmap/worldmap_links.h"

void WirePvpLinks() {
  BattleLinks& battle = LinksAboveBattle();
  // Without a live lists part the request is dropped and no popup opens.
  battle.OpenLivePVPTotalDelayPopup = [](std::string remain) {
    if (ProcessButtonPvpListsPart* pvp = LivePart<ProcessButtonPvpListsPart>()) pvp->OpenPVPTotalDelayPopup(std::move(remain));
  };
  // Returns a copy, and 0 when there is no live PvP part.
  battle.liveMytotalpoint = []() -> int64_t {
    const ProcessButtonPvpPart* pvp = LivePart<ProcessButtonPvpPart>();
    return pvp != nullptr ? pvp->mytotalpoint : 0;
  };
  // Returned by reference, so a write through the slot changes the part's own field; the reference
  // must not outlive the part.
  battle.onePunchGirlCurrentIndex = [](ProcessButton& ui) -> int32_t& {
    return PartOf<ProcessButtonOnePunchRankingPart>(ui).onePunchGirlCurrentIndex;
  };
  battle.onePunchGirlIndex = [](ProcessButton& ui) -> int32_t& { return PartOf<ProcessButtonOnePunchRankingPart>(ui).onePunchGirlIndex; };
  // Shared by the girls and guild tables, so both work on the same handle.
  auto useCountCheck = [](ProcessButton& ui) -> eng::Handle<eng::Object>& {
    return PartOf<ProcessButtonPvpPart>(ui).UseCountCheck;
  };
  LinksAboveGirls().UseCountCheck = useCountCheck;
  GuildLinks& guild = LinksAboveGuild();
  guild.UseCountCheck = useCountCheck;
  auto mytotalpoint = [](ProcessButton& ui) -> int64_t& { return PartOf<ProcessButtonPvpPart>(ui).mytotalpoint; };
  guild.mytotalpoint = mytotalpoint;
  WorldmapLinks& map = LinksAboveWorldmap();
  map.mytotalpoint = mytotalpoint;
  map.pvpRewards = [](ProcessButton& ui) {
    const auto& pvp = PartOf<ProcessButtonPvpPart>(ui);
    // The values are matched by position, so their order has to follow the declaration of
    // `PvpRewards`.
    return WorldmapLinks::PvpRewards{pvp.pvpReward, pvp.pvpTotalReward, pvp.isOpenPvPTotal,
                                     pvp.pvpserverTicketCount_temp};
  };
  map.IsPvPTotalOpen = [](ProcessButton& ui) { return PartOf<ProcessButtonPvpPart>(ui).IsPvPTotalOpen(); };
  map.dirtyfightPlayable = [](ProcessButton& ui) -> std::string& {
    return PartOf<ProcessButtonPvpPart>(ui).dirtyfightPlayable;
  };
  LobbyLinks& lobby = LinksAboveLobby();
  lobby.firstPVPLobby = [](ProcessButton& ui) -> bool& { return PartOf<ProcessButtonPvpPart>(ui).firstPVPLobby; };
  lobby.firstPVPTotalLobby = [](ProcessButton& ui) -> bool& { return PartOf<ProcessButtonPvpPart>(ui).firstPVPTotalLobby; };
}
