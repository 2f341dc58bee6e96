#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "game/client/singleton.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/ui/process_button_access.h"
#include "support/clean_statics_fixture.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

// Small game tables and Japanese texts for one test, on the clean statics.
class TablesFixture : public CleanStaticsFixture {
 protected:

  void Fill(GameGridBase& grid, const std::vector<std::string>& rows) { rows_.Fill(grid, rows); }
  template <class Col>
  static std::string Row(const std::string& id, Col count, const std::vector<std::pair<Col, std::string>>& cells) {
    return test_support::GridRows::Row(id, count, cells);
  }

  // A UI controller that never starts, on an object of this test's world.
  ProcessButton& AddController() { return test_support::AddIdleController(world()); }

  // Key -> Japanese text.
  void Texts(const std::vector<std::pair<std::string, std::string>>& texts) {
    auto& tm = TextManager::Instance();
    tm.mLanguageIndex = 2;
    for (const auto& [key, text] : texts) tm.stringTable[key] = {"", "", text, ""};
  }

 private:
  test_support::GridRows rows_;
};
