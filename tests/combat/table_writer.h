#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/data/game_data_manager.h"

namespace combat_test {

// Game-table cells written one by one (tests and benchmarks), then put in place with
// Apply(); the texts the grids point into live as long as the writer.
class TableWriter {
 public:
  template <class Grid, class Col>
  void Cell(Grid& grid, int32_t row, Col col, std::string text) {
    cells_[&grid].push_back({row, static_cast<int32_t>(col), std::move(text)});
  }
  void Apply() {
    for (auto& [grid, cells] : cells_) {
      // Rows by row id, each a map of its cells; a later write of a cell wins.
      std::map<int32_t, std::map<int32_t, const std::string*>> rows;
      for (const auto& c : cells) {
        if (c.text.find_first_of(",&|") != std::string::npos) {
          std::fprintf(stderr, "TableWriter: %s cell [%d, %d] holds a separator\n", grid->Name(),
                       c.row, c.col);
          std::abort();
        }
        rows[c.row][c.col] = &c.text;
      }
      // The grid is filled as a load fills it, from a table text of text row i for row i.
      std::string& text = texts_[grid];
      text.clear();
      const int32_t last = rows.empty() ? -1 : rows.rbegin()->first;
      for (int32_t r = 0; r <= last; ++r) {
        if (r > 0) text += '&';
        const auto row = rows.find(r);
        if (row == rows.end()) continue;
        // At least two cells, so that a row with only its first cell set is kept.
        const int32_t last_col = std::max(row->second.rbegin()->first, 1);
        for (int32_t c = 0; c <= last_col; ++c) {
          if (c > 0) text += ',';
          const auto cell = row->second.find(c);
          if (cell != row->second.end()) text += *cell->second;
        }
      }
      grid->Blank(text);
      if (!GameDataManager::SetData(text, *grid)) {
        std::fprintf(stderr, "TableWriter: %s\n", GameDataManager::LoadError().c_str());
        std::abort();
      }
    }
    // A new data version makes the skill catalog read the rows again.
    GameDataManager::dataversion = ++version_;
  }

 private:
  struct Written {
    int32_t row;
    int32_t col;
    std::string text;
  };
  std::map<GameGridBase*, std::vector<Written>> cells_;
  std::map<GameGridBase*, std::string> texts_;
  inline static int32_t version_ = 1000;
};

}  // namespace combat_test
