#pragma once

#include <cstdint>
#include <optional>

#include "game/replies/data_record.h"
#include "game/replies/record_screens.h"
#include "game/ui/reaction_reward_fields.h"

class ProcessButton;

// What the show reaction steps of the features share; each feature writes its own steps
// (declared in its `<feature>_kinds.h`) and registers them (`FeatureRegistry::showReactions`),
// and show_reaction_records.cpp walks them in reaction order.
namespace replies {

// A step that hands the item of part [0] (an evolution's or a craft's result) to `Show`.
template <auto Show>
RecordResult ShowItemResult(const DataRecord& record, RewardFields& fields) {
  const std::optional<int32_t> item = fields.Int(0);
  if (!item) return fields.Failure();
  ProcessButton* ui = Controller(record);
  if (ui == nullptr) return RecordResult::EndedEarly();
  Show(*ui, *item);
  return {};
}

// Whether show reaction `value` has a step once the features registered theirs.
bool ShowReactionHasStep(int32_t value);

}  // namespace replies
