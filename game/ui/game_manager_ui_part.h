#pragma once

#include "game/replies/data_record.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerUiPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerUiPart> = true;

// The UI controller's part of the game stage's controller: the reply records of the reward
// and show reactions.
class GameManagerUiPart {
 public:
  // Routed here by `GameManager::ReceiveDataST`. A reward reaction whose screen is not built
  // yet is a seam: it only writes a debug line naming the record.
  RecordResult Record_showReaction(const DataRecord& record);  // 104
  RecordResult Record_reactionreward(const DataRecord& record);  // 119
};
