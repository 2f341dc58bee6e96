#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/tween.h"
#include "game/ui/object_helpers.h"

namespace pvplists {

// Restarts the tween of kind `Tween` on the part at `path` and plays it forward; nothing
// when the part has none.
template <class Tween>
void ReplayTween(eng::Object* root, std::string_view path) {
  eng::Object* target = ui::FindAt(root, path);
  if (auto* tween = target != nullptr ? eng::ui::find_tween<Tween>(*target) : nullptr) {
    tween->reset_to_beginning();
    tween->play_forward();
  }
}

}  // namespace pvplists
