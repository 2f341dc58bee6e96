/*
 * Adds the battles to the shared `FeatureRegistry`: their rows of the record, confirm, wait and
 * reward tables, their timed sections, their button handlers, two hooks for other features and
 * their reply header cases. No fight starts here; the stored functions do their work when the
 * registry's users call them. The hooks look up their battle object through its static instance at
 * call time, so registration needs neither a stage nor an open fight.
 */
#include "game/battle/boss/battlefield_mystery_dungeon.h"
#include "game/battle/process_button_battle_parts.h"
#include "game/battle/team/battlefield_dirty_fight_pvp.h"
#include "game/battle/battle_kinds.h"
#include "game/stage/features.h"
#include "game/ui/process_button.h"
#include "game/battle/adventure/game_manager_adventure_headers_part.h"
#include "game/battle/game_manager_battle_header_part.h"
#include "game/battle/team/game_manager_pvp_battle_headers_part.h"
#include "game/net/header/header_case_rows.h"
#include "game/ui/reaction_reward_kinds.h"

// The tables are appended to while the two hooks are assigned, so a second call on the same
// registry would double the rows but only replace the hooks.
void RegisterBattle(FeatureRegistry& registry) {
  // Its rows of the shared kind tables.
  registry.recordKinds.push_back(replies::BattleRecordKinds());
  registry.confirmKinds.push_back(askcontent::BattleConfirmKinds());
  // The span views a constexpr table with static storage, so the registry can keep it without
  // copying the rows.
  registry.waitKinds.push_back(waitkinds::BattleWaitKinds());
  // Three reward kinds share one reaction, which reads the kind from the record again to pick the
  // battle. A further kind needs its own branches there: without them it is tested against the
  // legend dungeon's screen and ends in a failure at best.
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::dimentioncrackpoint), &replies::ReactBattleRewardPopup});
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::GuildDungeonPoint), &replies::ReactBattleRewardPopup});
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::LegendDungeonPoint), &replies::ReactBattleRewardPopup});
  // The store kind has its own reaction because its record carries a flag and a product number
  // besides the gain.
  registry.rewardReactions.push_back({static_cast<int32_t>(reactionrewardtype::LegendDungeonStore), &replies::ReactLegendDungeonStore});
  using P = ProcessButton;
  using Frame = FrameStep;
  using Second = SecondStep;
  // Its frame sections, each with its place in the frame (frame_sections.h).
  registry.frameSections.push_back(
      {10, {"UpdateBattles", [](P& p, const Frame& s) { PartOf<ProcessButtonBattlePart>(p).UpdateBattles(s.dt); }}});
  // Its once-a-second sections, each with its place in the pass.
  registry.secondSections.push_back(
      {140, {"UpdateDimentionCrackTime",
            [](P& p, const Second& s) { PartOf<ProcessButtonCrackLobbyPart>(p).UpdateDimentionCrackTime(s.now); }}});
  // Stored, not run: the parts bind their handlers once the registry's user calls this with the
  // table.
  registry.handlers.push_back([](eng::ui::Handlers<ProcessButton>& table) {
    ProcessButtonAdventurePart::BindHandlers(table);
    ProcessButtonOnePunchPart::BindHandlers(table);
    ProcessButtonCrackLobbyPart::BindHandlers(table);
    ProcessButtonPvpBattlePart::BindHandlers(table);
    ProcessButtonDirtyFightPart::BindHandlers(table);
  });
  // Destroys the fight screen and the store screen but leaves the dungeon object itself in place,
  // so `Ensure` and later replies can still use it. With no dungeon object the hook does nothing.
  registry.popups.closeMysteryDungeon = [] {
    if (battlefieldMysteryDungeon* dungeon = battlefieldMysteryDungeon::Instance) {
      if (eng::Object* obj = dungeon->DungeonObj.get()) obj->destroy();
      if (eng::Object* obj = dungeon->DungeonStoreObj.get()) obj->destroy();
    }
  };
  // The result tells whether a battle object took the request. False means none exists and nothing
  // was started; true says nothing about how the duel went.
  registry.requests.duelAttack = [](bool total, std::string enemyIndex, std::string girlIndex) {
    battlefieldDirtyFightPvP* battle = battlefieldDirtyFightPvP::instance;
    if (battle == nullptr) return false;
    if (total) {
      battle->RunDirtyFightTotal(std::move(enemyIndex), std::move(girlIndex));
    } else {
      battle->RunDirtyFight(std::move(enemyIndex), std::move(girlIndex));
    }
    return true;
  };
  // Its reply header cases, by request kind and by sub-kind (header_case_rows.h).
  registry.headerCases.insert(registry.headerCases.end(), {
    GC_HEADER_CASE(GameManagerBattleHeaderPart, PT_finishbattlefield),
    GC_HEADER_CASE(GameManagerPvpBattleHeadersPart, PT_StartPVP),
    GC_HEADER_CASE(GameManagerPvpBattleHeadersPart, PT_FinishPVP),
    GC_HEADER_CASE(GameManagerBattleHeaderPart, PT_startguilddungeon),
    GC_HEADER_CASE(GameManagerAdventureHeadersPart, PT_startadventure),
    GC_HEADER_CASE(GameManagerAdventureHeadersPart, PT_finishadventure),
    GC_HEADER_CASE(GameManagerBattleHeaderPart, PT_StartDimentionCrack),
    GC_HEADER_CASE(GameManagerPvpBattleHeadersPart, PT_StartPVP5),
    GC_HEADER_CASE(GameManagerPvpBattleHeadersPart, PT_FinishPVP5),
    GC_HEADER_CASE(GameManagerPvpBattleHeadersPart, PT_StartPVP10),
    GC_HEADER_CASE(GameManagerPvpBattleHeadersPart, PT_FinishPVP10),
    GC_HEADER_CASE(GameManagerPvpBattleHeadersPart, PT_StartPVPTotal),
    GC_HEADER_CASE(GameManagerPvpBattleHeadersPart, PT_FinishPVPTotal),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, OnePunchSelectGirl),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, OnePunchStart),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, DimentionCrackAttack),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, GuildDungeonAttack),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, MysteryDungeonAttackMonster),
    GC_TOTALPACKET_CASE(GameManagerAdventureHeadersPart, SweepAdventure),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, LegendDungeonAttack),
    GC_TOTALPACKET_CASE(GameManagerAdventureHeadersPart, AllSweepAdventure),
    GC_TOTALPACKET_CASE(GameManagerAdventureHeadersPart, GetPieceSelectAdventure),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, DimentionCrackAttackOneKill),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, LegendDungeonUseAllitem),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, LegendDungeonAttackAll),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, LegendDungeonAttackTotal),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, LegendDungeonUseAllitemTotal),
    GC_TOTALPACKET_CASE(GameManagerBattleHeaderPart, LegendDungeonAttackAllTotal),
  });
}
