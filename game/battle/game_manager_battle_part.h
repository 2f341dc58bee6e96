/*
 * Holds the border looks of both teams' slots and declares the handlers for battle reply records.
 * Each handler takes one read-only record and answers with a `RecordResult`. The two maps are
 * public: `battlefieldPVP::Init` passes them to `SetBorders` with the team lists before it builds
 * a fight.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

// Named here first because the trait specialisation needs the type before the class is defined.
class GameManagerBattlePart;
// Has to stay visible wherever the trait is asked about this class, which is why it sits in the
// same header.
template <>
inline constexpr bool kIsGameManagerPart<GameManagerBattlePart> = true;

// The battle part of the game stage's controller.
class GameManagerBattlePart {
 public:
  // The border looks of the team slots, by slot.
  std::map<int32_t, std::string> MySlotGirlBorderInfo, EnemySlotGirlBorderInfo;

  // The reply records of the boss battles' player data, the dirty-fight duel entries and
  // the one-punch ranking, routed here by `GameManager::ReceiveDataST`
  // (battle_record_kinds.cpp).
  RecordResult Record_UpdateDimentionCrackUserData(const DataRecord& record);  // 45
  RecordResult Record_UpdateGuildDungeonUserData(const DataRecord& record);  // 49
  RecordResult Record_UpdateLegendDungeonUserData(const DataRecord& record);  // 54
  RecordResult Record_UpdateLegendDungeonData(const DataRecord& record);  // 55
  RecordResult Record_UpdateLegendDungeonStore(const DataRecord& record);  // 58
  RecordResult Record_updatedirtypvpenemyinfo(const DataRecord& record);  // 62
  RecordResult Record_UpdateLegendDungeonExternalStore(const DataRecord& record);  // 65
  RecordResult Record_DirtyFightFinish(const DataRecord& record);  // 142
  RecordResult Record_DirtyFightAllClearEnemyGirlsInfo(const DataRecord& record);  // 145
  RecordResult Record_checkDirtyFightChallengeState(const DataRecord& record);  // 146
  RecordResult Record_MysteryDungeonStartFight(const DataRecord& record);  // 161
  RecordResult Record_MysteryDungeonOpenTreasureBox(const DataRecord& record);  // 163
  RecordResult Record_MysteryDungeonAttackMonster(const DataRecord& record);  // 167
  RecordResult Record_GotoMysteryMain(const DataRecord& record);  // 169
  // The `Total` duel records are kinds of their own: 193, 194 and 195 stand beside 142, 62 and
  // 145. The kind alone therefore tells the two leagues apart.
  RecordResult Record_DirtyFightTotalFinish(const DataRecord& record);  // 193
  RecordResult Record_updatedirtypvpTotalenemyinfo(const DataRecord& record);  // 194
  RecordResult Record_DirtyFightTotalAllClearEnemyGirlsInfo(const DataRecord& record);  // 195
  RecordResult Record_UpdateDimentionCrackUserTotalPowerUp(const DataRecord& record);  // 208
  RecordResult Record_OnePunchRankingData(const DataRecord& record);  // 211
  RecordResult Record_UpdateOnePunchTotalPowerUp(const DataRecord& record);  // 213
  RecordResult Record_OnePunchTotalRewardOn(const DataRecord& record);  // 243
  // Record kinds and header numbers are separate series: 252 is this record here, but
  // `LegendDungeonAttackAll` among the reply headers.
  RecordResult Record_UpdateLegendDungeonUserDataTotal(const DataRecord& record);  // 252
  RecordResult Record_UpdateLegendDungeonDataTotal(const DataRecord& record);  // 253
  // The list is not in number order: 223 follows 253 here. Search the whole list for a number
  // before adding a kind.
  RecordResult Record_MysteryDungeonOpenStage(const DataRecord& record);  // 223
  RecordResult Record_MysteryDungeonMoveStage(const DataRecord& record);  // 224
  RecordResult Record_MysteryUseStageCoin(const DataRecord& record);  // 240
  RecordResult Record_MysteryDungeonWorldMapReddot(const DataRecord& record);  // 257
  RecordResult Record_ShowMysteryDungeonSummonActBossPopUp(const DataRecord& record);  // 263
};
