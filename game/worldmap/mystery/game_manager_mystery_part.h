#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerMysteryDungeonPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerMysteryDungeonPart> = true;

// The mystery dungeon's part of the game stage's controller: its page records, the floor
// window's stage effects, the chat poll and the lobby's clocks.
class GameManagerMysteryDungeonPart {
 public:
  // The end of the lobby's package offer, "yyyy-MM-dd HH:mm:ss".
  std::string DungeonPackageTime_Lobby;

  // Page records (mystery_lobby_records.cpp, mystery_main_records.cpp).
  RecordResult Record_GetMysteryDungeonMainInfo(const DataRecord& record);  // 158
  RecordResult Record_GetMysteryDungeonMonsterSearchInfo(const DataRecord& record);  // 159
  RecordResult Record_GetMysteryDungeonMonsterList(const DataRecord& record);  // 160
  RecordResult Record_GetMysteryDungeonMonsterSigularityList(const DataRecord& record);  // 162
  RecordResult Record_MysteryDungeonEventStoreData(const DataRecord& record);  // 164
  RecordResult Record_MysteryDungeonBuyItem(const DataRecord& record);  // 165
  RecordResult Record_MysteryDungeonRankData(const DataRecord& record);  // 166
  RecordResult Record_MainEventCoin(const DataRecord& record);  // 188
  RecordResult Record_MysteryDungeonUpdateChat(const DataRecord& record);  // 244
  RecordResult Record_GetMysteryDungeonLobbyInfo(const DataRecord& record);  // 271

  // The floor window's stage effects (mystery_effects.cpp), started by the stage records;
  // each stores the new act record at its end.
  void mysteryDungeonStageOpenEffect(std::string st, std::string data);
  void mysteryDungeonStageMoveEffect(std::string st, std::string data);
  // The chat line's poll: one routine at a time, restarted by each chat record.
  void sendMysteryDungeonChatting();
  void StopMysteryDungeonChatting();
  // Plays the tweener's tweens forward, then waits `time` seconds; `group` is not read.
  void PlayMysteryDungeonTweener(eng::ui::ObjectRef tweener, int32_t group, float time);
  // The lobby's one-second clocks.
  void SetMysteryDungeonWarpTime();
  void MysteryDungeonPackageTime_Lobby();

 private:
  eng::Routine OpenEffect(std::string st, std::string data);
  eng::Routine MoveEffect(std::string st, std::string data);
  eng::Routine ChatPoll();
  eng::Routine TweenerWait(eng::ui::ObjectRef tweener, float time);
  eng::RoutineRef chatRoutine_;
};
