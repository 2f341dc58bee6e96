#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/ui/ui_text.h"

// Small pieces that the frame loop and the tick share.
namespace loops {

constexpr eng::Micros kSecond = eng::k_micros_per_second;
// The step of the typewriter, the search prices and the mission gauge.
constexpr eng::Micros kStep = 20'000;
constexpr int64_t kDay = 86400;

inline void SetText(eng::ui::Label* label, std::string text) {
  if (label != nullptr) label->set_text(std::move(text));
}

inline void SetActive(eng::Object* obj, bool active) {
  if (obj != nullptr) obj->set_active(active);
}

// Shown: the object and all its parents are active.
inline bool Shown(const eng::Object* obj) { return obj != nullptr && obj->active_in_hierarchy(); }

// A text of the current language.
using ui::Text;

// The text of a label child, or empty without one.
inline std::string LabelText(const eng::Object& parent, std::string_view path) {
  const auto* label = parent.try_find<eng::ui::Label>(path);
  return label != nullptr ? label->text() : std::string();
}

inline size_t Utf8Length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

// Characters (UTF-8 code points) of a text.
inline int32_t Utf8Count(std::string_view text) {
  int32_t count = 0;
  for (size_t at = 0; at < text.size(); at += Utf8Length(text[at])) ++count;
  return count;
}

// The bytes of the first `limit` characters.
inline size_t Utf8Prefix(std::string_view text, int32_t limit) {
  size_t at = 0;
  for (int32_t n = 0; n < limit && at < text.size(); ++n) at += Utf8Length(text[at]);
  return std::min(at, text.size());
}

}  // namespace loops
