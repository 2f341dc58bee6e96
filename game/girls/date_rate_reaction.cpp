// The date chance reward reaction.
#include "game/girls/girls_kinds.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/data/text_fields.h"
#include "game/girls/game_manager_girls_part.h"
#include "game/data/game_data_manager.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_detail_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/reaction_reward_fields.h"
#include "game/ui/reaction_reward_kinds.h"
#include "game/ui/reaction_reward_steps.h"
#include "game/ui/reaction_reward_timing.h"

namespace replies {

// Value 15: the goods wait for the end of the next date reaction.
RecordResult ReactDateRateReward(const DataRecord& record, RewardFields& fields) {
  // The goods id is checked before the controller is looked up, so a record without a readable
  // number counts as a failure even when no controller is live.
  const std::optional<int32_t> goods = fields.Int(1);
  if (!goods) return fields.Failure();
  GameManagerGirlsPart* game = LivePart<GameManagerGirlsPart>();
  if (!Require(record, game != nullptr, "the game controller")) return RecordResult::EndedEarly();
  // Rewards join at the back and showdatereawrd takes them from the front, so they are announced
  // in the order they came. Nothing is displayed here; a reward stays queued until a date popup
  // closes.
  game->daterewardQueue.push_back(*goods);
  return {};
}

}  // namespace replies
