// The mystery dungeon's page record kinds (record_rows.h).
#include "game/worldmap/worldmap_kinds.h"
#include "game/replies/record_rows.h"
#include "game/worldmap/mystery/game_manager_mystery_part.h"

using RecordPart = GameManagerMysteryDungeonPart;

// Hands the reply code the table of record kinds that the mystery dungeon part answers, with one
// entry per kind.
std::span<const RecordCaseEntry> replies::MysteryDungeonRecordKinds() {
  // Static storage keeps the returned span valid after the function ends; a plain local array
  // would leave it dangling.
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(GetMysteryDungeonMainInfo),
      GC_RECORD(GetMysteryDungeonMonsterSearchInfo),
      GC_RECORD(GetMysteryDungeonMonsterList),
      GC_RECORD(GetMysteryDungeonMonsterSigularityList),
      GC_RECORD(MysteryDungeonEventStoreData),
      GC_RECORD(MysteryDungeonBuyItem),
      GC_RECORD(MysteryDungeonRankData),
      GC_RECORD(MainEventCoin),
      GC_RECORD(MysteryDungeonUpdateChat),
      GC_RECORD(GetMysteryDungeonLobbyInfo),
  };
  return kRows;
}
