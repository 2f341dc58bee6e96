// The reply records of the ranking screens that are not built yet: each only writes a debug
// line naming itself.
#include "game/pvp/game_manager_pvp_part.h"
#include "game/seams.h"

RecordResult GameManagerPvpPart::Record_UpdateLegendDungeonUserRank(const DataRecord& record) {
  seams::Seam("GameManager::Record_UpdateLegendDungeonUserRank", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_UpdateLegendDungeonGuildRank(const DataRecord& record) {
  seams::Seam("GameManager::Record_UpdateLegendDungeonGuildRank", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DimentionCrackRankingData(const DataRecord& record) {
  seams::Seam("GameManager::Record_DimentionCrackRankingData", replies::Describe(record));
  return {};
}

