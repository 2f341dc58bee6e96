// The reward reaction of a single claimed mail.
#include "game/guild/guild_kinds.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/data/text_fields.h"
#include "game/guild/process_button_mailbox_part.h"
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

// Value 46: the row of the mail claimed with the echoed row position, found by that mail's
// id: a float position matched exactly, or a row scrolled since, would pick the wrong row.
RecordResult ReactPostBoxSingle(const DataRecord& record, RewardFields& fields) {
  const std::optional<Gain> gain = ReadGain(fields);
  const std::optional<std::string_view> position = fields.Text(3);
  if (fields.failed()) return fields.Failure();
  if (!net::ReadFloat(*position)) return NotANumber("the mail row position", *position);
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* mailbox = PartOf<ProcessButtonCorePart>(*ui).menuTapObj[static_cast<std::size_t>(ProcessButtonCorePart::eMenuTap::Fedex)].get();
  if (!Require(record, mailbox != nullptr, "the mailbox")) return RecordResult::EndedEarly();
  RewardTarget target(record, mailbox);
  target.Path("ProductScrollview/MissionList");
  if (target.at() == nullptr) return target.Result();
  if (gain->goods == kGirlfriendGoods) return {};
  const std::string goodsIcon = PartOf<ProcessButtonContentPart>(*ui).rewardtypename(std::to_string(gain->goods));
  eng::Object* row = PartOf<ProcessButtonMailboxPart>(*ui).ClaimedMailRow(*position);
  if (row == nullptr) return {};
  eng::Object* icon = row->try_find(MailRowIcon(*row, gain->goods, goodsIcon));
  if (icon != nullptr) FlyIn(*ui, icon, *gain, false);
  return {};
}

}  // namespace replies
