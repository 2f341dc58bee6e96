#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/ui/process_button.h"
#include "support/game_stage_fixture.h"

// Small game tables and Japanese texts for one test; everything is reset after it.
class TablesFixture : public ::testing::Test {
 protected:
  eng::World world_;

  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  // Fills a grid with rows from row 1, cells separated by ','.
  void Fill(GameGridBase& grid, const std::vector<std::string>& rows) {
    std::string text;
    for (const auto& row : rows) text += "&" + row;
    texts_.push_back(std::make_unique<std::string>(std::move(text)));
    grid.Blank(*texts_.back());
    ASSERT_TRUE(GameDataManager::SetData(*texts_.back(), grid)) << grid.Name();
  }

  // One row of `count` empty cells with the given cells set; `id` goes to column 0.
  template <class Col>
  static std::string Row(const std::string& id, Col count,
                         const std::vector<std::pair<Col, std::string>>& cells) {
    std::vector<std::string> row(static_cast<size_t>(count), "");
    row[0] = id;
    for (const auto& [col, text] : cells) row[static_cast<size_t>(col)] = text;
    std::string out;
    for (const auto& c : row) out += (out.empty() ? "" : ",") + c;
    return out;
  }

  // A UI controller that never starts, on an object of this test's world.
  ProcessButton& AddController() { return test_support::AddIdleController(world_); }

  // Key -> Japanese text.
  void Texts(const std::vector<std::pair<std::string, std::string>>& texts) {
    auto& tm = TextManager::Instance();
    tm.mLanguageIndex = 2;
    for (const auto& [key, text] : texts) tm.stringTable[key] = {"", "", text, ""};
  }

 private:
  void Reset() {
    GameDataManager::ResetForTesting();
    auto& tm = TextManager::Instance();
    tm.stringTable.clear();
    tm.mLanguageIndex = -1;
  }

  std::vector<std::unique_ptr<std::string>> texts_;
};
