#include "game/replies/record_cases.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/replies/record_rows.h"

namespace replies {
namespace {

using Table = std::array<RecordCaseEntry, kRecordKinds>;

// The groups of the layers above, handed over at set-up; none before.
RecordKindSource& Above() {
  static RecordKindSource source = nullptr;
  return source;
}

// The table, gathered on first use after the groups were handed over.
std::optional<Table>& Cached() {
  static std::optional<Table> table;
  return table;
}

// Every kind starts unnamed and doing nothing; each group's rows take their kinds.
Table Gather() {
  Table table;
  for (int32_t k = 0; k < kRecordKinds; ++k) {
    table[static_cast<std::size_t>(k)] = RecordCaseEntry{k, {}, &ApplyRecord<&GameManagerRepliesPart::Record_Nothing>};
  }
  for (std::span<const RecordCaseEntry> group : RecordKindGroups()) {
    for (const RecordCaseEntry& row : group) {
      // A kind outside the table or owned by two groups is a wiring fault; the first keeps it.
      if (row.kind < 0 || row.kind >= kRecordKinds) {
        eng::log_error("record kind {} ({}) is outside the record table", row.kind, row.name);
        continue;
      }
      RecordCaseEntry& entry = table[static_cast<std::size_t>(row.kind)];
      if (!entry.name.empty()) {
        eng::log_error("record kind {} ({}) has two rows", row.kind, row.name);
        continue;
      }
      entry = row;
    }
  }
  return table;
}

}  // namespace

void SetRecordKindsAbove(RecordKindSource source) {
  Above() = source;
  Cached().reset();
}

std::vector<std::span<const RecordCaseEntry>> RecordKindGroups() {
  std::vector<std::span<const RecordCaseEntry>> groups{RepliesRecordKinds()};
  if (Above() != nullptr) {
    const std::vector<std::span<const RecordCaseEntry>> above = Above()();
    groups.insert(groups.end(), above.begin(), above.end());
  }
  return groups;
}

const std::array<RecordCaseEntry, kRecordKinds>& RecordCases() {
  if (!Cached()) Cached() = Gather();
  return *Cached();
}

std::string NameOfKind(int32_t kind) {
  if (kind >= 0 && kind < kRecordKinds) {
    const std::string_view name = RecordCases()[static_cast<std::size_t>(kind)].name;
    if (!name.empty()) return std::string(name);
  }
  return "kind " + std::to_string(kind);
}

}  // namespace replies
