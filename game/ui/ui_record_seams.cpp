// The reply record of the show reactions, not built yet: each only
// writes a debug line naming itself.
#include "game/net/game_manager.h"
#include "game/seams.h"

RecordResult GameManagerUiPart::Record_showReaction(const DataRecord& record) {
  seams::Seam("GameManager::Record_showReaction", replies::Describe(record));
  return {};
}
