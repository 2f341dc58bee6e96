// The world map's record kinds: adventure, the daily schedule, small timed contents, the
// legend-dungeon lobby and picnic tents (the mystery dungeon's pages are in mystery/).
// A new kind of this feature adds its row here (record_rows.h).
#include "game/worldmap/worldmap_kinds.h"
#include "game/replies/record_rows.h"
#include "game/worldmap/game_manager_worldmap_part.h"

using RecordPart = GameManagerWorldmapPart;

std::span<const RecordCaseEntry> replies::WorldmapRecordKinds() {
  static constexpr RecordCaseEntry kRows[] = {
      GC_RECORD(updatekillingtimecontent),
      GC_RECORD(updateadventure),
      GC_RECORD(updatedarkgirl),
      GC_RECORD(UpdateLegendDungeonRedPoint),
      GC_RECORD(UpdateAllLegendDungeonUserData),
      GC_RECORD(getPicnicTentPageInfo),
      GC_RECORD(getPicnicTentInfo),
      GC_RECORD_NOTHING(finishPicnicTent),
      GC_RECORD(gotoPicnicTentPage),
      GC_RECORD(UpdatePicnicExpInfo),
      GC_RECORD(UpgradePicnicSkillInfo),
      GC_RECORD(picnicExpPopup),
      GC_RECORD(picnicRemainAttackTimePopup),
      GC_RECORD(goToWorldmap),
      GC_RECORD_NOTHING(UpdateMysteryDungeonMonster),
      GC_RECORD(UpdateDailySchedule),
      GC_RECORD(MysteryFailPopup),
  };
  return kRows;
}
