// The PvP and ranking screens' record kinds: rankings, PvP counts and rewards, the dirty-fight
// screens, hall of fame and the contest.
// A new kind of this feature adds its row here (record_rows.h).
#include "game/pvp/pvp_kinds.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/replies/record_rows.h"

using RecordPart = GameManagerPvpPart;

// RegisterPvp appends the result of this call to the registry's recordKinds. The return value is a
// view of the rows and not a copy, so the rows have to outlive the call.
std::span<const RecordCaseEntry> replies::PvpRecordKinds() {
  // Static storage is what keeps the returned span valid: a plain local array would be gone as
  // soon as the function ended. Being constexpr, the table also exists before any run-time
  // initialisation, so the moment of registration does not matter. ContestReward is the one row
  // that uses GC_RECORD_NOTHING.
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(UpdateLegendDungeonUserRank),
      GC_RECORD(UpdateLegendDungeonGuildRank),
      GC_RECORD(rankingdata),
      GC_RECORD(PVPrankingdata),
      GC_RECORD(DimentionCrackRankingData),
      GC_RECORD(DirtyFightMainInfo),
      GC_RECORD(DirtyFightSearchUser),
      GC_RECORD(DirtyFightNewsInfo),
      GC_RECORD(DirtyFightRankingInfo),
      GC_RECORD(DirtyFightGuildInfo),
      GC_RECORD(DirtyFightGuildMemberInfo),
      GC_RECORD(UseRecoveryTicket),
      GC_RECORD(DirtyFightReselectGirl),
      GC_RECORD(DirtyFightRewardOn),
      GC_RECORD(PvpRewardOn),
      GC_RECORD(PvpRemainCount),
      GC_RECORD(DirtyFightTotalMainInfo),
      GC_RECORD(DirtyFightTotalRankingInfo),
      GC_RECORD(DirtyFightTotalNewsInfo),
      GC_RECORD(UpdateDirtyFightRedPoint),
      GC_RECORD(DirtyFightServerInfo),
      GC_RECORD(DirtyFightServerMemberInfo),
      GC_RECORD(UseRecoveryTicketTotal),
      GC_RECORD(DirtyFightTotalReselectGirl),
      GC_RECORD(HallofFameData),
      GC_RECORD(UpdateHallofFameList),
      GC_RECORD(UpdateDirtyFightTotalEnter),
      GC_RECORD(DirtyFightTotalRewardOn),
      GC_RECORD(ContestMainInfo),
      GC_RECORD(ContestRanking),
      GC_RECORD_NOTHING(ContestReward),
      GC_RECORD(ContestResultInfo),
      GC_RECORD(HallofFameRankData),
      GC_RECORD(JoinContestSuccess),
      GC_RECORD(ShowRealPantiRankingTotal),
      GC_RECORD(joinContentsGirlData),
      GC_RECORD(serverOpenRankingEventData),
  };
  // The array turns into a span that carries its own length, so a row added above is counted with
  // no second number to update.
  return kRows;
}
