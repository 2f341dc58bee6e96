#include "game/replies/record_cases.h"

#include <string>

#include "engine/core/log.h"
#include "game/replies/record_rows.h"

namespace replies {
namespace {

using Table = std::array<RecordCaseEntry, kRecordKinds>;

// One line a feature's group.
constexpr std::span<const RecordCaseEntry> (*kGroups[])() = {
    &RepliesRecordKinds, &UiRecordKinds,    &LobbyRecordKinds,    &GirlsRecordKinds,
    &ItemsRecordKinds,   &ShopRecordKinds,  &EventsRecordKinds,   &GuildRecordKinds,
    &WorldmapRecordKinds, &PvpRecordKinds,  &BattleRecordKinds,
    &MysteryDungeonRecordKinds,
};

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

std::span<const std::span<const RecordCaseEntry>> RecordKindGroups() {
  static const auto groups = [] {
    std::array<std::span<const RecordCaseEntry>, std::size(kGroups)> out;
    for (std::size_t g = 0; g < out.size(); ++g) out[g] = kGroups[g]();
    return out;
  }();
  return groups;
}

const std::array<RecordCaseEntry, kRecordKinds>& RecordCases() {
  static const Table table = Gather();
  return table;
}

std::string NameOfKind(int32_t kind) {
  if (kind >= 0 && kind < kRecordKinds) {
    const std::string_view name = RecordCases()[static_cast<std::size_t>(kind)].name;
    if (!name.empty()) return std::string(name);
  }
  return "kind " + std::to_string(kind);
}

}  // namespace replies
