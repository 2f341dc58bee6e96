#pragma once

#include <cstdint>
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
      std::string& text = texts_[grid];
      text.clear();
      for (const auto& c : cells) text += c.text;
      grid->Blank(text);
      uint32_t offset = 0;
      for (const auto& c : cells) {
        grid->Write(c.row, c.col, offset, static_cast<uint32_t>(c.text.size()));
        offset += static_cast<uint32_t>(c.text.size());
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
