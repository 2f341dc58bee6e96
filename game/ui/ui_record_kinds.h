#pragma once

#include <span>

struct RecordCaseEntry;

// The controller's own rows of the record table: the show reactions and the reward reactions.
namespace replies {
std::span<const RecordCaseEntry> UiRecordKinds();
}  // namespace replies
