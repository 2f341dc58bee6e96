// The reply records of the girl growth reactions that are not built yet: each only writes
// a debug line naming itself.
#include "engine/core/log.h"
#include "game/net/game_manager.h"

RecordResult GameManagerGirlsPart::Record_girlstatereaction(const DataRecord& record) {
  eng::log_debug("seam GameManager::Record_girlstatereaction({})", replies::Describe(record));
  return {};
}
