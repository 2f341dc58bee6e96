#pragma once
// Every screen that the controller's frame and tick count down on, built by hand with the
// children those loops write, and the player state and tables that keep each count-down
// running. Header-only, so the benchmarks use it as the tests do.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/lookup_miss.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/data/columns/event_columns.h"
#include "game/data/columns/girl_item_columns.h"
#include "game/data/columns/shop_columns.h"
#include "game/data/game_data_manager.h"
#include "game/data/game_grid.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"

namespace test_support {

// The objects along `path` under `root`, made where missing; the last one.
inline eng::Object& MakePath(eng::Object& root, std::string_view path) {
  eng::Object* at = &root;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    eng::Object* next = eng::probe(*at, name);
    at = next != nullptr ? next : &at->create_child(std::string(name));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return *at;
}

// The component T on the object at `path` (both made where missing).
template <class T>
T& MakeWidget(eng::Object& root, std::string_view path) {
  eng::Object& obj = MakePath(root, path);
  T* widget = obj.get<T>();
  return widget != nullptr ? *widget : obj.add<T>();
}

// The five reward boxes of the daily mission window, as their refresh reads them.
inline void AddDailyMissionBoxes(eng::Object& list) {
  for (int box = 1; box <= 5; ++box) {
    const std::string name = "Box" + std::to_string(box);
    MakeWidget<eng::ui::Label>(list, "BoxContainer/" + name + "/Label");
    MakeWidget<eng::ui::Sprite>(list, "boxGrid/" + name);
    MakePath(list, "boxGrid/" + name + "/On");
  }
}

inline std::string LabelAt(const eng::Object& root, std::string_view path) {
  const auto* label = root.try_find<eng::ui::Label>(path);
  return label != nullptr ? label->text() : "(no label)";
}

// Game tables for a scene: rows written into the static grids from row 1, the texts kept
// alive by this object.
class SceneTables {
 public:
  bool Fill(GameGridBase& grid, const std::vector<std::pair<int, std::string>>& rows) {
    std::string text;
    int next = 1;
    for (const auto& [id, cells] : rows) {
      for (; next < id; ++next) text += "&";
      text += "&" + cells;
      next = id + 1;
    }
    m_texts.push_back(std::make_unique<std::string>(std::move(text)));
    grid.Blank(*m_texts.back());
    return GameDataManager::SetData(*m_texts.back(), grid);
  }

 private:
  std::vector<std::unique_ptr<std::string>> m_texts;
};

// A row of `count` cells, `cells` put at their columns.
template <class Col>
std::string SceneRow(Col count, const std::vector<std::pair<Col, std::string>>& cells) {
  std::vector<std::string> row(static_cast<size_t>(count), "");
  for (const auto& [col, text] : cells) row[static_cast<size_t>(col)] = text;
  std::string out;
  for (size_t i = 0; i < row.size(); ++i) out += (i == 0 ? "" : ",") + row[i];
  return out;
}

inline std::string DateTimeText(int64_t seconds) {
  const int64_t inDay = ((seconds % 86400) + 86400) % 86400;
  return fmt::format("{} {:02}:{:02}:{:02}", devicetime::DateText(seconds), inDay / 3600, inDay / 60 % 60, inDay % 60);
}

// Opens every count-down screen on the controller with `rows` rows in each list, as of the
// device time `now` (seconds): each count-down has time left, so none expires while a test
// or a benchmark runs for less than an hour.
void OpenCountdownScene(ProcessButton& ui, GameManager& game, SceneTables& tables, int64_t now, int rows = 5);

// Puts the frame's moving gauges back to the start of their run, so that they keep
// working on every frame of a long run: the date gauge, the VIP mileage, the typewriter,
// the search prices and the daily-mission gauge.
void RestartCountdownGauges(ProcessButton& ui);

}  // namespace test_support
