#pragma once

#include <span>

// What this feature writes in the machinery's shared tables (confirmation kinds, waiting
// popups, reaction steps); its registration hands them over, and the machinery gathers
// every feature's by kind.
namespace askcontent {
struct KindRule;
std::span<const KindRule> PvpConfirmKinds();
}  // namespace askcontent

namespace waitkinds {
struct WaitRule;
std::span<const WaitRule> PvpWaitKinds();
}  // namespace waitkinds

struct RecordCaseEntry;

// Its rows of the record table (`<feature>_record_kinds.cpp`).
namespace replies {
std::span<const RecordCaseEntry> PvpRecordKinds();
}  // namespace replies
