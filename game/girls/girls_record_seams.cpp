// The reply records of the girl growth reactions that are not built yet: each only writes
// a debug line naming itself.
#include "game/net/game_manager.h"
#include "game/seams.h"

RecordResult GameManagerGirlsPart::Record_girlstatereaction(const DataRecord& record) {
  seams::Seam("GameManager::Record_girlstatereaction", replies::Describe(record));
  return {};
}
