#pragma once

#include <string>
#include <string_view>

#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerPvpPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerPvpPart> = true;

// The PvP and ranking part of the game stage's controller.
class GameManagerPvpPart {
 public:
  std::string dirtyFightRemainTime;
  std::string dirtyFightTotalRemainTime;

  // Applies a hall-of-fame list (the user data's section and record 214) to the UI
  // controller's king and legend records; nothing while no controller runs.
  void UpdateHallOfFameList(std::string_view list);

  // The contest screen's repeating timers, started by record 245: the count-down to the
  // contest's end every second, and the ranking asked for again every 10 s. Each stops
  // itself once the screen is gone (the ranking's also on another screen, the count-down
  // at the end).
  void SetContestEventTime();
  void SetContestGirlTalk();
  // The dirty fight's main-screen count-downs, every second while their screen is open: the
  // label of the time left, and at the end one request for the screen again.
  void UpdateDirtyFightTime();
  void UpdateDirtyFightTotalTime();

  // The reply records of the PvP counts and rewards, the dirty fight's playable flag and the
  // hall-of-fame list, routed here by `GameManager::ReceiveDataST` (pvp_record_kinds.cpp).
  RecordResult Record_PvpRewardOn(const DataRecord& record);  // 173
  RecordResult Record_PvpRemainCount(const DataRecord& record);  // 174
  RecordResult Record_UpdateDirtyFightRedPoint(const DataRecord& record);  // 198
  RecordResult Record_UpdateHallofFameList(const DataRecord& record);  // 214
  // The lobby ranking screen and the PvP lobbies' ranking lists (ranking_records.cpp).
  RecordResult Record_rankingdata(const DataRecord& record);  // 107
  RecordResult Record_PVPrankingdata(const DataRecord& record);  // 111
  // The hall of fame's lobby buttons and respect ranking (hall_of_fame_records.cpp) and the
  // contest's records (contest_records.cpp): 207, 245, 246, 250, 251, 254, 267; the
  // dirty-fight league's kinds (dirty_fight_*_records.cpp). The other kinds below are seams
  // of the ranking screens; each body only writes a debug line naming itself.
  RecordResult Record_UpdateLegendDungeonUserRank(const DataRecord& record);  // 56
  RecordResult Record_UpdateLegendDungeonGuildRank(const DataRecord& record);  // 57
  // 117 without the guild ranking screen, and 191 with ST "3" without the Total dirty-fight
  // screen, end their own work early (`RecordResult::EndedEarly`); the body goes on.
  RecordResult Record_DimentionCrackRankingData(const DataRecord& record);  // 122
  RecordResult Record_DirtyFightMainInfo(const DataRecord& record);  // 140
  RecordResult Record_DirtyFightSearchUser(const DataRecord& record);  // 141
  RecordResult Record_DirtyFightNewsInfo(const DataRecord& record);  // 143
  RecordResult Record_DirtyFightRankingInfo(const DataRecord& record);  // 144
  RecordResult Record_DirtyFightGuildInfo(const DataRecord& record);  // 148
  RecordResult Record_DirtyFightGuildMemberInfo(const DataRecord& record);  // 149
  RecordResult Record_UseRecoveryTicket(const DataRecord& record);  // 151
  RecordResult Record_DirtyFightReselectGirl(const DataRecord& record);  // 157
  RecordResult Record_DirtyFightRewardOn(const DataRecord& record);  // 172
  RecordResult Record_DirtyFightTotalMainInfo(const DataRecord& record);  // 191
  RecordResult Record_DirtyFightTotalRankingInfo(const DataRecord& record);  // 192
  RecordResult Record_DirtyFightTotalNewsInfo(const DataRecord& record);  // 196
  RecordResult Record_DirtyFightServerInfo(const DataRecord& record);  // 199
  RecordResult Record_DirtyFightServerMemberInfo(const DataRecord& record);  // 202
  RecordResult Record_UseRecoveryTicketTotal(const DataRecord& record);  // 203
  RecordResult Record_DirtyFightTotalReselectGirl(const DataRecord& record);  // 205
  RecordResult Record_HallofFameData(const DataRecord& record);  // 207
  RecordResult Record_UpdateDirtyFightTotalEnter(const DataRecord& record);  // 225
  RecordResult Record_DirtyFightTotalRewardOn(const DataRecord& record);  // 242
  RecordResult Record_ContestMainInfo(const DataRecord& record);  // 245
  RecordResult Record_ContestRanking(const DataRecord& record);  // 246
  RecordResult Record_ContestResultInfo(const DataRecord& record);  // 250
  RecordResult Record_HallofFameRankData(const DataRecord& record);  // 251
  RecordResult Record_JoinContestSuccess(const DataRecord& record);  // 254
  RecordResult Record_ShowRealPantiRankingTotal(const DataRecord& record);  // 264
  RecordResult Record_joinContentsGirlData(const DataRecord& record);  // 267
  RecordResult Record_serverOpenRankingEventData(const DataRecord& record);  // 272
};
