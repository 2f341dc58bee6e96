#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"

namespace ui {

// Shows or hides the object; nothing for a null one (a look-up that found nothing).
inline void SetActive(eng::Object* obj, bool active) {
  if (obj != nullptr) obj->set_active(active);
}

// Path helpers for a screen's parts. These look up with the logging `find`, so a path the
// template lacks is an error line (tests fail on it), then act on what was found; a null
// root or a part without the widget does nothing.
eng::Object* FindAt(eng::Object* root, std::string_view path);
void ShowAt(eng::Object* root, std::string_view path, bool active);
void SetLabelAt(eng::Object* root, std::string_view path, std::string text);
void SetSpriteAt(eng::Object* root, std::string_view path, std::string name);

// The same with the silent `try_find`, for parts that a template may leave out (badges of
// screens not built yet); a destroyed root does nothing too.
void TryShowAt(eng::Object* root, std::string_view path, bool active);
void TrySetLabelAt(eng::Object* root, std::string_view path, std::string text);
void TrySetSpriteAt(eng::Object* root, std::string_view path, std::string name);

inline void ShowAt(eng::Object& root, std::string_view path, bool active) { ShowAt(&root, path, active); }
inline void SetLabelAt(eng::Object& root, std::string_view path, std::string text) {
  SetLabelAt(&root, path, std::move(text));
}
inline void SetSpriteAt(eng::Object& root, std::string_view path, std::string name) {
  SetSpriteAt(&root, path, std::move(name));
}

}  // namespace ui
