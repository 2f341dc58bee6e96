/*
 * Adds the world map feature to the shared registry: rows for the kind tables, screen builders,
 * tick sections, click handlers and reply cases. RegisterWorldmap opens no screen itself; it only
 * stores rows and functions for the registry's users to call. The lists are appended to, while the
 * redDots, requests and navigation slots are assigned, so a later assignment to the same slot
 * replaces the one made here. The red-dot and tick functions find their part through PartOf at
 * each call.
 */
#include "game/net/game_manager_access.h"
#include "game/net/header/header_case_rows.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"
#include "game/net/user_data_sections.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/ui/reaction_reward_kinds.h"
#include "game/worldmap/game_manager_worldmap_header_part.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/process_button_worldmap_parts.h"
#include "game/worldmap/world_map_red_point_queries.h"
#include "game/worldmap/worldmap_kinds.h"

void RegisterWorldmap(FeatureRegistry& registry) {
  // Its settings in the user data, kept as the server sends them.
  registry.userDataSections.push_back({16, "contents open terms", &net::KeepText<&GameManagerOpenSchedulePart::admin_contentsOpenTerms>});
  // KeepText takes the member to fill as a template argument, so each of these rows names its own
  // field and needs no handler written for it. Two rows naming one field would overwrite each
  // other's text.
  registry.userDataSections.push_back({21, "dirty fight schedule", &net::KeepText<&GameManagerOpenSchedulePart::dirtyFightServerSchedule>});
  registry.userDataSections.push_back({24, "one-punch schedule", &net::KeepText<&GameManagerOpenSchedulePart::onePunchServerSchedule>});
  registry.userDataSections.push_back({38, "server PvP open day", &net::KeepText<&GameManagerOpenSchedulePart::pvpTotalOpenDay>});
  // Its rows of the shared kind tables.
  registry.recordKinds.push_back(replies::WorldmapRecordKinds());
  registry.recordKinds.push_back(replies::MysteryDungeonRecordKinds());
  registry.confirmKinds.push_back(askcontent::WorldmapConfirmKinds());
  registry.waitKinds.push_back(waitkinds::WorldmapWaitKinds());
  // The enum is cast because the row's key is a plain int32_t.
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::DailySchedule), &replies::ReactDailySchedule});
  using S = ProcessButtonCorePart::UI_STATE;
  using T = Totalpacket_type;
  using namespace ui::state_rows;
  // The states whose screens this feature builds.
  registry.uiStates.insert(registry.uiStates.end(), {
    Case(S::adventure, &Run<&ProcessButtonAdventureBookPart::Build_adventure>),
    Case(S::DimentionCrack, &Run<&ProcessButtonWorldmapPart::Build_DimentionCrack>),
    Case(S::LegendGirlDungeonMenu, &Run<&ProcessButtonWorldmapPart::Build_LegendGirlDungeonMenu>),
    Case(S::SpecialGirlEvent, &Run<&ProcessButtonWorldmapPart::Build_SpecialGirlEvent>),
    Case(S::HanRiverPicnicMain, &Run<&ProcessButtonWorldmapPart::Build_HanRiverPicnicMain>),
    Case(S::WorldMap, &Run<&ProcessButtonWorldMapScreenPart::Build_WorldMap>),
    Case(S::DirtyFightPvP, &Run<&ProcessButtonWorldmapPart::Build_DirtyFightPvP>),
    Case(S::mysteryDungeon, &Run<&ProcessButtonWorldmapPart::Build_mysteryDungeon>),
    Case(S::DirtyFightTotalEnter, &Run<&ProcessButtonWorldmapPart::Build_DirtyFightTotalEnter>, {},
         T::DirtyFightTotalEnter),
    Case(S::costumeStore, &Run<&ProcessButtonWorldmapPart::Build_costumeStore>),
  });
  using P = ProcessButton;
  using Second = SecondStep;
  // Its once-a-second sections, each with its place in the pass.
  registry.secondSections.push_back(
      {10, {"TickAdventure",
            [](P& p, const Second& s) { PartOf<ProcessButtonAdventureBookPart>(p).TickAdventure(s.now); }}});
  // Its place, 20, comes after TickAdventure's 10. Both sections use the adventure book's
  // icePieceReset, so a change in how one of them sets or clears it affects the other.
  registry.secondSections.push_back(
      {20, {"TickDailySchedule",
            [](P& p, const Second& s) { PartOf<ProcessButtonDailySchedulePart>(p).TickDailySchedule(s.now); }}});
  // Only the function is stored here; the five binding calls run when it is called with a handler
  // table. A further part with click handlers needs its own line in this list.
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonWorldmapPart::BindHandlers(table);
    ProcessButtonPicnicPagePart::BindPicnicHandlers(table);
    ProcessButtonAdventureSweepPart::BindHandlers(table);
    ProcessButtonLegendDungeonPart::BindHandlers(table);
    ProcessButtonMysteryDungeonPart::BindHandlers(table);
  });
  using RedDot = ProcessButtonRedPointPart;
  // The spot arrives as a plain number and is cast without a range check, so callers must pass a
  // value of worldMapType.
  registry.redDots.worldMapDot = [](P& p, int32_t spot, bool flag) {
    PartOf<ProcessButtonWorldMapHubPart>(p).SetWorldMapReddot(static_cast<RedDot::worldMapType>(spot), flag, true);
  };
  registry.redDots.combatDot = [](P& p, int32_t kind, bool flag) {
    PartOf<ProcessButtonCombatRedPointPart>(p).SetpvpReddot(static_cast<RedDot::CombatSelectType>(kind), flag);
  };
  // Unlike the two setters above, this one hands a result back to the caller.
  registry.redDots.lobbyMenuEntry = [](P& p, int32_t menu) {
    return PartOf<ProcessButtonWorldMapHubPart>(p).GetMenu_Lobby(static_cast<RedDot::menulobbytype>(menu));
  };
  // Returns the address of the field, not its value, so the caller works on the live field. The
  // pointer must not be kept longer than the part it points into.
  registry.requests.picnicAttackEffect = [](P& p) { return &PartOf<ProcessButtonPicnicAttackPart>(p).picnicAttackEffectOn; };
  // Takes no controller: it looks up the running game manager and does nothing when there is none.
  registry.requests.stopTentClocks = [] {
    if (GameManager* game = LiveGameManager()) PartOf<GameManagerWorldmapPart>(*game).StopTentClocks();
  };
  registry.navigation.worldMapForRedPoint = [](ProcessButton& p) {
    GetWorldMapForRedPointOf(p);
  };
  // Its reply header cases, by request kind and by sub-kind (header_case_rows.h).
  registry.headerCases.insert(registry.headerCases.end(), {
    GC_HEADER_CASE(GameManagerWorldmapHeaderPart, PT_StartLegendGirlDungeon),
    GC_TOTALPACKET_CASE(GameManagerWorldmapHeaderPart, GetAllLegendDungeonUserData),
    GC_TOTALPACKET_CASE(GameManagerWorldmapHeaderPart, GetAllWorldMapForRedPoint),
    GC_TOTALPACKET_CASE(GameManagerWorldmapHeaderPart, UpdateLegendDungeonInfoRedPoint),
    GC_TOTALPACKET_CASE(GameManagerWorldmapHeaderPart, TentExpulsion),
    GC_TOTALPACKET_CASE(GameManagerWorldmapHeaderPart, VIPDailyScheduleInfo),
  });
}
