#pragma once

#include "game/replies/data_record.h"

// The UI controller's part of the game stage's controller: the reply records of the reward
// and show reactions.
class GameManagerUiPart {
 public:
  // Seams: routed here by `GameManager::ReceiveDataST`; each body only writes a debug line
  // naming itself.
  RecordResult Record_showReaction(const DataRecord& record);  // 104
  RecordResult Record_reactionreward(const DataRecord& record);  // 119
};
