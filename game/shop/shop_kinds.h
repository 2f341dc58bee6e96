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
std::span<const KindRule> ShopConfirmKinds();
}  // namespace askcontent

namespace waitkinds {
struct WaitRule;
std::span<const WaitRule> ShopWaitKinds();
}  // namespace waitkinds

class ProcessButton;

// Its steps of the reaction records, registered by value.
namespace replies {
// Show reaction 7: a VIP level-up (before, after, girl) queued for the VIP screen.
RecordResult ShowVipLevelUp(const DataRecord& record, RewardFields& fields);
}  // namespace replies

struct RecordCaseEntry;

// Its rows of the record table (`<feature>_record_kinds.cpp`).
namespace replies {
std::span<const RecordCaseEntry> ShopRecordKinds();
}  // namespace replies
