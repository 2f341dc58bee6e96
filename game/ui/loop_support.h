#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"

// Small pieces that the frame loop and the tick share.
namespace loops {

inline void SetText(eng::ui::Label* label, std::string text) {
  if (label != nullptr) label->set_text(std::move(text));
}

inline void SetActive(eng::Object* obj, bool active) {
  if (obj != nullptr) obj->set_active(active);
}

// Shown: the object and all its parents are active.
inline bool Shown(const eng::Object* obj) { return obj != nullptr && obj->active_in_hierarchy(); }

// A text of the current language.
inline std::string Text(std::string_view key) { return TextManager::Instance().GetString(key); }

// The text of a label child, or empty without one.
inline std::string LabelText(const eng::Object& parent, std::string_view path) {
  const auto* label = parent.try_find<eng::ui::Label>(path);
  return label != nullptr ? label->text() : std::string();
}

}  // namespace loops
