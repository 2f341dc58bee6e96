#pragma once

// Small steps the girl-growth screens share on their grids and buttons.
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"

namespace girl_screens {

// Destroys every child of a grid (a missing grid is left alone).
inline void ClearGrid(eng::Object* grid) {
  while (grid != nullptr && grid->child_count() > 0) grid->child(grid->child_count() - 1)->destroy();
}

inline void Reposition(eng::Object* grid) {
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
}

// Empties a button's click list, so a refresh never leaves two handlers on it.
inline void ClearClicks(eng::Object* btn) {
  if (auto* button = btn != nullptr ? btn->get<eng::ui::Button>() : nullptr) button->on_click().clear();
}

}  // namespace girl_screens
