#include "game/net/game_manager_access.h"
#include "game/worldmap/game_manager_worldmap_part.h"
#include "game/worldmap/process_button_worldmap_parts.h"
#include "game/worldmap/worldmap_kinds.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"
#include "game/ui/reaction_reward_kinds.h"

void RegisterWorldmap(FeatureRegistry& registry) {
  // Its rows of the shared kind tables.
  registry.recordKinds.push_back(replies::WorldmapRecordKinds());
  registry.recordKinds.push_back(replies::MysteryDungeonRecordKinds());
  registry.confirmKinds.push_back(askcontent::WorldmapConfirmKinds());
  registry.waitKinds.push_back(waitkinds::WorldmapWaitKinds());
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::DailySchedule), &replies::ReactDailySchedule});
  using S = ProcessButtonCorePart::UI_STATE;
  using T = Totalpacket_type;
  using namespace ui::state_rows;
  // The states whose screens this feature builds.
  registry.uiStates.insert(registry.uiStates.end(), {
    Case(S::adventure, &Run<&ProcessButtonWorldmapPart::Build_adventure>),
    Case(S::DimentionCrack, &Run<&ProcessButtonWorldmapPart::Build_DimentionCrack>),
    Case(S::LegendGirlDungeonMenu, &Run<&ProcessButtonWorldmapPart::Build_LegendGirlDungeonMenu>),
    Case(S::SpecialGirlEvent, &Run<&ProcessButtonWorldmapPart::Build_SpecialGirlEvent>),
    Case(S::HanRiverPicnicMain, &Run<&ProcessButtonWorldmapPart::Build_HanRiverPicnicMain>),
    Case(S::WorldMap, &Run<&ProcessButtonWorldmapPart::Build_WorldMap>),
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
            [](P& p, const Second& s) { PartOf<ProcessButtonWorldmapPart>(p).TickAdventure(s.now); }}});
  registry.secondSections.push_back(
      {20, {"TickDailySchedule",
            [](P& p, const Second& s) { PartOf<ProcessButtonWorldmapPart>(p).TickDailySchedule(s.now); }}});
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonWorldmapPart::BindHandlers(table);
    ProcessButtonMysteryDungeonPart::BindHandlers(table);
  });
  using RedDot = ProcessButtonRedPointPart;
  registry.redDots.worldMapDot = [](P& p, int32_t spot, bool flag) {
    PartOf<ProcessButtonWorldmapPart>(p).SetWorldMapReddot(static_cast<RedDot::worldMapType>(spot), flag, true);
  };
  registry.redDots.combatDot = [](P& p, int32_t kind, bool flag) {
    PartOf<ProcessButtonWorldmapPart>(p).SetpvpReddot(static_cast<RedDot::CombatSelectType>(kind), flag);
  };
  registry.redDots.lobbyMenuEntry = [](P& p, int32_t menu) {
    return PartOf<ProcessButtonWorldmapPart>(p).GetMenu_Lobby(static_cast<RedDot::menulobbytype>(menu));
  };
  registry.requests.picnicAttackEffect = [](P& p) { return &PartOf<ProcessButtonWorldmapPart>(p).picnicAttackEffectOn; };
  registry.requests.stopTentClocks = [] {
    if (GameManager* game = LiveGameManager()) PartOf<GameManagerWorldmapPart>(*game).StopTentClocks();
  };
}
