#pragma once

#include "game/replies/data_record.h"
#include "game/ui/reaction_reward_fields.h"

// The date reply's reactions as steps of the reaction record: the date result (girl id,
// result, stat, bonus) and the girlfriend popup (girl id), '#'-separated.
namespace replies {
RecordResult ShowDate(const DataRecord& record, RewardFields& fields);
RecordResult ShowGirlfriend(const DataRecord& record, RewardFields& fields);
}  // namespace replies
