// The ranking event store's reward reaction.
#include "game/events/events_kinds.h"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/data/text_fields.h"
#include "game/events/running_events.h"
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

// Value 7: the ranking event's own icon for product p on that product of the event store.
RecordResult ReactRankingEventProduct(const DataRecord& record, RewardFields& fields) {
  // Field 0 of the record is the product number, and it must parse before the controller is
  // touched. A bad field gives the field failure, while a missing controller only ends the
  // reaction early.
  const std::optional<int32_t> product = fields.Int(0);
  if (!product) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  eng::Object* screen = PartOf<ProcessButtonScreensPart>(*ui).rankingeventplayobj.get();
  const std::string& event = RunningEventsOf(*ui).rankingeventindex;
  // The play screen and the current event index are both needed: the screen holds the icon, and
  // the index picks the event row whose icon name is read.
  if (!Require(record, screen != nullptr && !event.empty(), "the ranking event store")) return RecordResult::EndedEarly();
  const std::optional<int32_t> eventRow = net::ReadInt32(event);
  if (!eventRow) return NotANumber("the ranking event", event);
  // Each product's icon cell lies eight columns after the previous one: product 1 reads column 14
  // and product 2 column 22.
  const std::string sprite = GameDataManager::GetRankEventData(*eventRow, 8 * *product + 6);
  RewardTarget target(record, screen);
  target.Path("EventStore/Grid/Product" + std::to_string(*product) + "/Icon");
  // The product number is also part of the object path, so a product that has no slot on the
  // screen ends here with the target's own result, before any icon is drawn.
  if (target.at() == nullptr) return target.Result();
  PartOf<ProcessButtonDetailPart>(*ui).reactionreward_Event(target.at(), sprite);
  return {};
}

}  // namespace replies
