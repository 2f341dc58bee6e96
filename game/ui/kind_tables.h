#pragma once

// The tables of kinds whose rows each feature writes in its folder (confirmation kinds,
// waiting popups): a group a feature, registered with the feature, every group in kind
// order, gathered into one row per kind.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/log.h"

namespace kinds {

// Rows strictly in kind order, so that no kind has two.
template <class Row>
constexpr bool InKindOrder(std::span<const Row> rows) {
  for (size_t i = 1; i < rows.size(); ++i) {
    if (static_cast<int32_t>(rows[i - 1].kind) >= static_cast<int32_t>(rows[i].kind)) return false;
  }
  return true;
}

// The row of each kind 0 to N - 1; null where no group has one. A kind owned by two groups,
// or outside the range, is a wiring fault: logged, and the first row keeps it.
template <class Row, size_t N>
std::array<const Row*, N> Gather(std::span<const std::span<const Row>> groups, const char* table) {
  std::array<const Row*, N> out{};
  for (std::span<const Row> group : groups) {
    for (const Row& row : group) {
      const auto value = static_cast<int32_t>(row.kind);
      if (value < 0 || static_cast<size_t>(value) >= N || out[static_cast<size_t>(value)] != nullptr) {
        eng::log_error("{} kind {} has two rows or is out of range", table, value);
        continue;
      }
      out[static_cast<size_t>(value)] = &row;
    }
  }
  return out;
}

// The machinery's own group first, then the features' in registration order.
template <class Row, size_t N>
std::array<const Row*, N> Gather(std::span<const Row> own, const std::vector<std::span<const Row>>& features,
                                 const char* table) {
  std::vector<std::span<const Row>> groups{own};
  groups.insert(groups.end(), features.begin(), features.end());
  return Gather<Row, N>(std::span<const std::span<const Row>>(groups), table);
}

// Each registered row's step into its value's slot of `steps`. A value out of range, or one
// that already has a step, is a wiring fault: logged, and the step there keeps it.
template <class Step, class Row>
void FillRegistered(std::span<Step> steps, const std::vector<Row>& rows, const char* table) {
  for (const Row& row : rows) {
    if (row.value < 0 || static_cast<size_t>(row.value) >= steps.size() || steps[static_cast<size_t>(row.value)] != nullptr) {
      eng::log_error("{} {} has two steps or is out of range", table, row.value);
      continue;
    }
    steps[static_cast<size_t>(row.value)] = row.step;
  }
}

}  // namespace kinds
