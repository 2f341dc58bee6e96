#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "game/data/text_fields.h"
#include "game/ui/process_button_content_part.h"

namespace specialgirl {

// The `admin_lobbymenu` field that says how many girls event group 1 to 5 reveals.
inline std::optional<ProcessButtonContentPart::admin_Lobbymenu> RevealField(int32_t group) {
  using L = ProcessButtonContentPart::admin_Lobbymenu;
  switch (group) {
    case 1: return L::DimensionGirl;
    case 2: return L::DarkGirl;
    case 3: return L::CelestialGirl;
    case 4: return L::Quor;
    case 5: return L::DevilGirl;
    default: return std::nullopt;
  }
}

// The slots a group reveals: all six for an empty field or one below 2, else the first
// min(value, 6); none for a group without a field.
inline int32_t RevealedSlots(const ProcessButtonContentPart& content, int32_t group) {
  const auto field = RevealField(group);
  if (!field) return 0;
  const int64_t value = net::ReadInt64(content.AdminLobbymenu(*field)).value_or(0);
  return value < 2 ? 6 : static_cast<int32_t>(std::min<int64_t>(value, 6));
}

}  // namespace specialgirl
