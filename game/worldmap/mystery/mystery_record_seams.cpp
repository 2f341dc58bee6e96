// The mystery dungeon's page records whose screens are not built yet: each only writes a
// debug line naming itself.
#include "game/seams.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"

RecordResult GameManagerMysteryDungeonPart::Record_GetMysteryDungeonMonsterSearchInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_GetMysteryDungeonMonsterSearchInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerMysteryDungeonPart::Record_GetMysteryDungeonMonsterList(const DataRecord& record) {
  seams::Seam("GameManager::Record_GetMysteryDungeonMonsterList", replies::Describe(record));
  return {};
}

RecordResult GameManagerMysteryDungeonPart::Record_GetMysteryDungeonMonsterSigularityList(const DataRecord& record) {
  seams::Seam("GameManager::Record_GetMysteryDungeonMonsterSigularityList", replies::Describe(record));
  return {};
}

RecordResult GameManagerMysteryDungeonPart::Record_MysteryDungeonEventStoreData(const DataRecord& record) {
  seams::Seam("GameManager::Record_MysteryDungeonEventStoreData", replies::Describe(record));
  return {};
}

RecordResult GameManagerMysteryDungeonPart::Record_MysteryDungeonBuyItem(const DataRecord& record) {
  seams::Seam("GameManager::Record_MysteryDungeonBuyItem", replies::Describe(record));
  return {};
}

RecordResult GameManagerMysteryDungeonPart::Record_MysteryDungeonRankData(const DataRecord& record) {
  seams::Seam("GameManager::Record_MysteryDungeonRankData", replies::Describe(record));
  return {};
}

RecordResult GameManagerMysteryDungeonPart::Record_MainEventCoin(const DataRecord& record) {
  seams::Seam("GameManager::Record_MainEventCoin", replies::Describe(record));
  return {};
}
