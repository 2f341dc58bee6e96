// The reply records of the ranking, dirty-fight and contest screens that are not built
// yet: each only writes a debug line naming itself.
#include "game/pvp/game_manager_pvp_part.h"
#include "game/seams.h"

RecordResult GameManagerPvpPart::Record_rankingeventdata(const DataRecord& record) {
  seams::Seam("GameManager::Record_rankingeventdata", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightMainInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightMainInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightSearchUser(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightSearchUser", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightNewsInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightNewsInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightRankingInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightRankingInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightGuildInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightGuildInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightGuildMemberInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightGuildMemberInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_UseRecoveryTicket(const DataRecord& record) {
  seams::Seam("GameManager::Record_UseRecoveryTicket", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightReselectGirl(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightReselectGirl", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightRewardOn(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightRewardOn", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightTotalMainInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightTotalMainInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightTotalRankingInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightTotalRankingInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightTotalNewsInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightTotalNewsInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightServerInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightServerInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightServerMemberInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightServerMemberInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_UseRecoveryTicketTotal(const DataRecord& record) {
  seams::Seam("GameManager::Record_UseRecoveryTicketTotal", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightTotalReselectGirl(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightTotalReselectGirl", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_UpdateDirtyFightTotalEnter(const DataRecord& record) {
  seams::Seam("GameManager::Record_UpdateDirtyFightTotalEnter", replies::Describe(record));
  return {};
}

RecordResult GameManagerPvpPart::Record_DirtyFightTotalRewardOn(const DataRecord& record) {
  seams::Seam("GameManager::Record_DirtyFightTotalRewardOn", replies::Describe(record));
  return {};
}
