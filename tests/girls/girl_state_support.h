#pragma once

// What the girl state screen's stage tests share: the systemdata rows they fill and the
// look-ups of labels, shown objects and buttons.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "support/grid_rows.h"

namespace girl_state_test {

using SystemCell = std::tuple<GameDataManager::systemdataid, const char*, const char*>;

// The systemdata rows 1 to 140, empty but for the value1 and value2 cells given.
inline std::vector<std::string> SystemRows(const std::vector<SystemCell>& cells) {
  using GDM = GameDataManager;
  using S = GDM::systemdataTemplate_;
  using test_support::GridRows;
  std::vector<std::string> rows;
  for (int row = 1; row <= 140; ++row) rows.push_back(GridRows::Row(std::to_string(row), S::max, {}));
  for (const auto& [id, v1, v2] : cells) {
    rows[static_cast<size_t>(id) - 1] =
        GridRows::Row(std::to_string(static_cast<int>(id)), S::max, {{S::value1, v1}, {S::value2, v2}});
  }
  return rows;
}

inline std::string Label(eng::Object* root, const std::string& path) {
  return root->find<eng::ui::Label>(path)->text();
}
inline bool Shown(eng::Object* root, const std::string& path) { return root->find(path)->active_self(); }
inline void Press(eng::Object* root, const std::string& path) {
  root->find<eng::ui::Button>(path)->on_click().run();
}

}  // namespace girl_state_test
