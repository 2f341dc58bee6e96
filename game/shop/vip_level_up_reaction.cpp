/*
 * Turns one VIP grade-up record into an entry of the shop part's vipLevelUpQueue, which
 * ProcessButtonVipPart later checks when it wires the girl popup's close button.
 */
#include "game/shop/shop_kinds.h"
#include <optional>

#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/shop/game_manager_shop_part.h"
#include "game/ui/show_reaction_steps.h"

namespace replies {

RecordResult ShowVipLevelUp(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> before = fields.Int(0);
  const std::optional<int32_t> after = fields.Int(1);
  const std::optional<int32_t> girl = fields.Int(2);
  // This check has to precede the push below, which dereferences all three optionals.
  if (fields.failed()) return fields.Failure();
  GameManagerShopPart* game = LivePart<GameManagerShopPart>();
  if (!Require(record, game != nullptr, "the game controller")) return RecordResult::EndedEarly();
  game->vipLevelUpQueue.push_back({*before, *after, *girl});
  return {};
}

}  // namespace replies
