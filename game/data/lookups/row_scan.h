#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Scans over the rows of a game table, shared by the look-ups that search them.
namespace row_scan {

// A cell compared with a number: it must be the number's decimal text exactly.
inline bool CellIs(std::string_view cell, int32_t n) { return cell == std::to_string(n); }

// A text searched for in a column. An empty text never matches, so the blank rows
// after a table's end are not taken for a hit.
inline bool CellIs(std::string_view cell, std::string_view text) { return !text.empty() && cell == text; }

// Calls fn(row) for rows 1 to the last; stops early when fn returns true.
template <class Grid, class Fn>
void EveryRow(const Grid& g, Fn&& fn) {
  for (int32_t row = 1; row < g.Rows(); ++row) {
    if (fn(row)) return;
  }
}

// Calls fn(row) for rows from 1 up to the first whose id cell is absent or empty.
template <class Grid, class Fn>
void RowsUntilEmpty(const Grid& g, typename Grid::Column id, Fn&& fn) {
  for (int32_t row = 1; row < g.Rows(); ++row) {
    if (g(row, id).empty()) return;
    if (fn(row)) return;
  }
}

}  // namespace row_scan
