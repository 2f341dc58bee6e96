// The reply records of the picnic screens that are not built yet: each
// only writes a debug line naming itself.
#include "game/seams.h"
#include "game/worldmap/game_manager_worldmap_part.h"

RecordResult GameManagerWorldmapPart::Record_getPicnicTentInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_getPicnicTentInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerWorldmapPart::Record_UpdatePicnicExpInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_UpdatePicnicExpInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerWorldmapPart::Record_UpgradePicnicSkillInfo(const DataRecord& record) {
  seams::Seam("GameManager::Record_UpgradePicnicSkillInfo", replies::Describe(record));
  return {};
}

RecordResult GameManagerWorldmapPart::Record_picnicExpPopup(const DataRecord& record) {
  seams::Seam("GameManager::Record_picnicExpPopup", replies::Describe(record));
  return {};
}

RecordResult GameManagerWorldmapPart::Record_picnicRemainAttackTimePopup(const DataRecord& record) {
  seams::Seam("GameManager::Record_picnicRemainAttackTimePopup", replies::Describe(record));
  return {};
}
