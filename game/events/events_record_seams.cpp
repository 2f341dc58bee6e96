// The reply records of the event red dots and the profile emblem that are not built yet:
// each only writes a debug line naming itself.
#include "game/events/game_manager_events_part.h"
#include "game/seams.h"

RecordResult GameManagerEventsPart::Record_UpdateCurrentEmblem(const DataRecord& record) {
  seams::Seam("GameManager::Record_UpdateCurrentEmblem", replies::Describe(record));
  return {};
}

RecordResult GameManagerEventsPart::Record_NowrankingeventLobbyReddot(const DataRecord& record) {
  seams::Seam("GameManager::Record_NowrankingeventLobbyReddot", replies::Describe(record));
  return {};
}
