// The reply records of the mystery dungeon screens that are not built yet: each
// only writes a debug line naming itself.
#include "game/seams.h"
#include "game/worldmap/game_manager_worldmap_part.h"

// The record is only turned into text for the debug line; nothing from it is stored and no screen
// changes. The same holds for the other Record_ methods below, and none of them has a row in
// WorldmapRecordKinds.
RecordResult GameManagerWorldmapPart::Record_GetMysteryDungeonMainInfo(const DataRecord& record) {
  // The name is a literal with the prefix "GameManager::", not the class name
  // GameManagerWorldmapPart, so search the log for that form. It does not follow a rename of the
  // method.
  seams::Seam("GameManager::Record_GetMysteryDungeonMainInfo", replies::Describe(record));
  // A default-made result, the same whatever the record holds.
  return {};
}

RecordResult GameManagerWorldmapPart::Record_GetMysteryDungeonMonsterSearchInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_GetMysteryDungeonMonsterSearchInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerWorldmapPart::Record_GetMysteryDungeonMonsterList(const DataRecord& record) {
  seams::Seam("GameManager::Record_GetMysteryDungeonMonsterList", replies::Describe(record));
  return {};
}

// "Sigularity" is spelled alike in the method and in the logged name.
RecordResult GameManagerWorldmapPart::Record_GetMysteryDungeonMonsterSigularityList(const DataRecord& record) {
  seams::Seam("GameManager::Record_GetMysteryDungeonMonsterSigularityList", replies::Describe(record));
  return {};
}

RecordResult GameManagerWorldmapPart::Record_MysteryDungeonEventStoreData(const DataRecord& record) {
  seams::Seam("GameManager::Record_MysteryDungeonEventStoreData", replies::Describe(record));
  return {};
}

RecordResult GameManagerWorldmapPart::Record_MysteryDungeonBuyItem(const DataRecord& record) {
  seams::Seam("GameManager::Record_MysteryDungeonBuyItem", replies::Describe(record));
  return {};
}

RecordResult GameManagerWorldmapPart::Record_MysteryDungeonRankData(const DataRecord& record) {
  seams::Seam("GameManager::Record_MysteryDungeonRankData", replies::Describe(record));
  return {};
}

// Not named after the mystery dungeon, but handled in the same way.
RecordResult GameManagerWorldmapPart::Record_MainEventCoin(const DataRecord& record) {
  seams::Seam("GameManager::Record_MainEventCoin", replies::Describe(record));
  return {};
}

RecordResult GameManagerWorldmapPart::Record_MysteryDungeonUpdateChat(const DataRecord& record) {
  seams::Seam("GameManager::Record_MysteryDungeonUpdateChat", replies::Describe(record));
  return {};
}

RecordResult GameManagerWorldmapPart::Record_GetMysteryDungeonLobbyInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_GetMysteryDungeonLobbyInfo", replies::Describe(record));
  return {};
}

// Takes two plain texts instead of a record and has no result to return, so both are logged
// through Quoted and not through Describe.
void GameManagerWorldmapPart::mysteryDungeonStageOpenEffect(std::string st, std::string data) {
  seams::Seam("GameManager::mysteryDungeonStageOpenEffect", seams::Quoted(st), seams::Quoted(data));
}

// Logs like the open effect above; only the name in the line tells the two apart.
void GameManagerWorldmapPart::mysteryDungeonStageMoveEffect(std::string st, std::string data) {
  seams::Seam("GameManager::mysteryDungeonStageMoveEffect", seams::Quoted(st), seams::Quoted(data));
}
