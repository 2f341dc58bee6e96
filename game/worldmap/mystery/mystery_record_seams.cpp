// The mystery dungeon's page records whose screens are not built yet: each only writes a
// debug line naming itself.
#include "game/seams.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"

RecordResult GameManagerMysteryDungeonPart::Record_MainEventCoin(const DataRecord& record) {
  seams::Seam("GameManager::Record_MainEventCoin", replies::Describe(record));
  return {};
}
