#pragma once

// Small steps the lobby's side screens (album, options, study room, backgrounds) share on
// their grids, buttons and flag texts.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"

namespace side_screens {

// Destroys every child of a grid (a missing grid is left alone).
inline void ClearGrid(eng::Object* grid) {
  while (grid != nullptr && grid->child_count() > 0) grid->child(grid->child_count() - 1)->destroy();
}

inline void Reposition(eng::Object* grid) {
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
}

// Empties a button's click list, so the next binding is its only one.
inline void ClearClicks(eng::Object* target) {
  if (auto* button = target != nullptr ? target->get<eng::ui::Button>() : nullptr) button->on_click().clear();
}

// Character `index` of a player flag text; past its end (or before it) it reads '0'.
inline char FlagAt(const std::string& text, int64_t index) {
  return index >= 0 && static_cast<size_t>(index) < text.size() ? text[static_cast<size_t>(index)] : '0';
}

}  // namespace side_screens
