// The battles' record kinds: the boss battles' player data, the dirty-fight duel entries, the
// one-punch ranking and the mystery dungeon's fight records.
// A new kind of this feature adds its row here (record_rows.h).
#include "game/battle/battle_kinds.h"
#include "game/battle/game_manager_battle_part.h"
#include "game/replies/record_rows.h"

using RecordPart = GameManagerBattlePart;

std::span<const RecordCaseEntry> replies::BattleRecordKinds() {
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(UpdateDimentionCrackUserData),
      GC_RECORD(UpdateGuildDungeonUserData),
      GC_RECORD(UpdateLegendDungeonUserData),
      GC_RECORD(UpdateLegendDungeonData),
      GC_RECORD(UpdateLegendDungeonStore),
      GC_RECORD(updatedirtypvpenemyinfo),
      GC_RECORD(UpdateLegendDungeonExternalStore),
      GC_RECORD(DirtyFightFinish),
      GC_RECORD(DirtyFightAllClearEnemyGirlsInfo),
      GC_RECORD(checkDirtyFightChallengeState),
      GC_RECORD_NOTHING(startDirtyChallengePvP),
      GC_RECORD(DirtyFightTotalFinish),
      GC_RECORD(updatedirtypvpTotalenemyinfo),
      GC_RECORD(DirtyFightTotalAllClearEnemyGirlsInfo),
      GC_RECORD(UpdateDimentionCrackUserTotalPowerUp),
      GC_RECORD(OnePunchRankingData),
      GC_RECORD(UpdateOnePunchTotalPowerUp),
      GC_RECORD(OnePunchTotalRewardOn),
      GC_RECORD(UpdateLegendDungeonUserDataTotal),
      GC_RECORD(UpdateLegendDungeonDataTotal),
      GC_RECORD(MysteryDungeonStartFight),
      GC_RECORD(MysteryDungeonOpenTreasureBox),
      GC_RECORD(MysteryDungeonAttackMonster),
      GC_RECORD(GotoMysteryMain),
      GC_RECORD(MysteryDungeonOpenStage),
      GC_RECORD(MysteryDungeonMoveStage),
      GC_RECORD(MysteryUseStageCoin),
      GC_RECORD(MysteryDungeonWorldMapReddot),
      GC_RECORD(ShowMysteryDungeonSummonActBossPopUp),
  };
  return kRows;
}
