#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/game_data_manager.h"

namespace test_support {

// Small game tables for one test: rows written into the static grids, their text kept
// alive as long as this object.
class GridRows {
 public:
  // Fills a grid with rows from row 1, cells separated by ','.
  void Fill(GameGridBase& grid, const std::vector<std::string>& rows) {
    std::string text;
    for (const auto& row : rows) text += "&" + row;
    m_texts.push_back(std::make_unique<std::string>(std::move(text)));
    grid.Blank(*m_texts.back());
    ASSERT_TRUE(GameDataManager::SetData(*m_texts.back(), grid)) << grid.Name();
  }

  // One row of `count` empty cells with the given cells set; `id` goes to column 0.
  template <class Col>
  static std::string Row(const std::string& id, Col count, const std::vector<std::pair<Col, std::string>>& cells) {
    std::vector<std::string> row(static_cast<size_t>(count), "");
    row[0] = id;
    for (const auto& [col, text] : cells) row[static_cast<size_t>(col)] = text;
    std::string out;
    for (const auto& c : row) out += (out.empty() ? "" : ",") + c;
    return out;
  }

 private:
  std::vector<std::unique_ptr<std::string>> m_texts;
};

}  // namespace test_support
