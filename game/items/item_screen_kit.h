#pragma once

// Small steps the cube, the dress room and the exclusive-item screens share on their grids,
// buttons and one-popup slots.
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/click_list.h"
#include "engine/ui/grid.h"
#include "game/ui/process_button_access.h"

namespace item_screens {

// Destroys every child of a grid (a missing grid is left alone).
inline void ClearGrid(eng::Object* grid) {
  while (grid != nullptr && grid->child_count() > 0) grid->child(0)->destroy();
}

inline void Reposition(eng::Object* grid) {
  if (auto* layout = grid != nullptr ? grid->get<eng::ui::Grid>() : nullptr) layout->reposition();
}

// Empties a button's click list, so a redraw never leaves two handlers on it.
inline void ClearClicks(eng::Object* btn) {
  if (auto* button = btn != nullptr ? btn->get<eng::ui::Button>() : nullptr) button->on_click().clear();
}

// Destroys what `slot` holds and makes the template `path` into it; null when the template
// is missing (the slot is then empty).
eng::Object* OpenInto(ProcessButton& ui, eng::Handle<eng::Object>& slot, std::string_view path);

}  // namespace item_screens
