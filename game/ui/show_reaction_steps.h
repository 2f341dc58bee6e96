#pragma once

#include <cstdint>

#include "game/replies/data_record.h"
#include "game/ui/reaction_reward_fields.h"

class ProcessButton;

// The steps of the show reaction record that belong to a feature; each feature defines its
// own (show_reaction_records.cpp walks them in reaction order).
namespace replies {

// The date result (girl id, result, stat, bonus) and the girlfriend popup (girl id),
// '#'-separated.
RecordResult ShowDate(const DataRecord& record, RewardFields& fields);
RecordResult ShowGirlfriend(const DataRecord& record, RewardFields& fields);
// Values 5 and 10: an item evolution or a chaos-cube craft ended; the item screens close
// the upgrade window and show the item at inventory index [0].
void AfterEvolution(ProcessButton& ui, int32_t item);
void ChaosMake(ProcessButton& ui, int32_t item);
// Value 7: a VIP level-up (before, after, girl) queued for the VIP screen.
RecordResult ShowVipLevelUp(const DataRecord& record, RewardFields& fields);

}  // namespace replies
