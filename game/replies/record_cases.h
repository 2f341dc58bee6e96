#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/game_manager_access.h"
#include "game/replies/data_record.h"

// A record case: runs a record member of one of the feature parts of `GameManager`.
using RecordCase = RecordResult (*)(GameManager& game, const DataRecord& record);

struct RecordCaseEntry {
  int32_t kind;
  // The `playerinfo::BT_` name of the kind; empty for the unnamed kinds.
  std::string_view name;
  RecordCase apply;
};

namespace replies {

namespace detail {
template <class Part>
Part RecordPartOf(RecordResult (Part::*)(const DataRecord&));
}  // namespace detail

// The case of a part's record member: it needs that part only, not the complete controller.
template <auto Member>
RecordResult ApplyRecord(GameManager& game, const DataRecord& record) {
  using Part = decltype(detail::RecordPartOf(Member));
  return (PartOf<Part>(game).*Member)(record);
}

// Every record kind 0 to 273, in kind order, each exactly once: entry k is kind k. Built on
// first use from the groups (record_rows.h); a kind no group names does nothing.
constexpr int32_t kRecordKinds = 274;
const std::array<RecordCaseEntry, kRecordKinds>& RecordCases();

// The groups the layers above this one write (the controller's and the features'), handed
// over at set-up (`WireGameLayers`); handing them over again gathers the table anew.
using RecordKindSource = std::vector<std::span<const RecordCaseEntry>> (*)();
void SetRecordKindsAbove(RecordKindSource source);

// The groups the table is gathered from, in the order they are read: this layer's own, then
// the ones handed over.
std::vector<std::span<const RecordCaseEntry>> RecordKindGroups();

// The kind's name, or "kind N" for an unnamed kind or one outside the table, for log lines.
std::string NameOfKind(int32_t kind);

}  // namespace replies
