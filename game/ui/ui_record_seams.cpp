// The reply records of the reward and show reactions that are not built yet: each only
// writes a debug line naming itself.
#include "engine/core/log.h"
#include "game/net/game_manager.h"

RecordResult GameManagerUiPart::Record_showReaction(const DataRecord& record) {
  eng::log_debug("seam GameManager::Record_showReaction({})", replies::Describe(record));
  return {};
}

RecordResult GameManagerUiPart::Record_reactionreward(const DataRecord& record) {
  eng::log_debug("seam GameManager::Record_reactionreward({})", replies::Describe(record));
  return {};
}
