#pragma once

#include <cstdint>
#include <span>

#include "game/replies/data_record.h"
#include "game/ui/reaction_reward_fields.h"

// What this feature writes in the machinery's shared tables (confirmation kinds, waiting
// popups, reaction steps); its registration hands them over, and the machinery gathers
// every feature's by kind.
namespace askcontent {
struct KindRule;
std::span<const KindRule> GirlsConfirmKinds();
}  // namespace askcontent

namespace waitkinds {
struct WaitRule;
std::span<const WaitRule> GirlsWaitKinds();
}  // namespace waitkinds

class ProcessButton;

// Its steps of the reaction records, registered by value.
namespace replies {
// Reward reactions.
RecordResult ReactUseSkillBook(const DataRecord& record, RewardFields& fields);
RecordResult ReactUpgradeFriendship(const DataRecord& record, RewardFields& fields);
RecordResult ReactDateRateReward(const DataRecord& record, RewardFields& fields);
// Show reaction 0, the date result (girl id, result, stat, bonus), and 6, the girlfriend
// popup (girl id), '#'-separated.
RecordResult ShowDate(const DataRecord& record, RewardFields& fields);
// Show reaction 5: an item evolution ended; the item screens close the upgrade window and
// show the item at inventory index [0].
void AfterEvolution(ProcessButton& ui, int32_t item);
RecordResult ShowGirlfriend(const DataRecord& record, RewardFields& fields);
}  // namespace replies

struct RecordCaseEntry;

// Its rows of the record table (`<feature>_record_kinds.cpp`).
namespace replies {
std::span<const RecordCaseEntry> GirlsRecordKinds();
}  // namespace replies
