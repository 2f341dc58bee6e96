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
std::span<const KindRule> ItemsConfirmKinds();
}  // namespace askcontent

namespace waitkinds {
struct WaitRule;
std::span<const WaitRule> ItemsWaitKinds();
}  // namespace waitkinds

class ProcessButton;

// Its steps of the reaction records, registered by value.
namespace replies {
// Show reaction 10: a chaos-cube craft ended; the item screens close the upgrade window and
// show the item at inventory index [0].
void ChaosMake(ProcessButton& ui, int32_t item);
}  // namespace replies

struct RecordCaseEntry;

// Its rows of the record table (`<feature>_record_kinds.cpp`).
namespace replies {
std::span<const RecordCaseEntry> ItemsRecordKinds();
}  // namespace replies
