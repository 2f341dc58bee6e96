#pragma once

// Names and small steps the memory tab's list and rows share.
#include <cstdint>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/ui/process_button_confirm_part.h"

namespace memory_kit {

using GDM = GameDataManager;
using G = GDM::somegirlTemplate_;
using F = playerinfo::ST_Inventory_memory;
using Int = playerinfo::ST_characterdata_int;
using Ask = ProcessButtonConfirmPart::eAskType;

inline int32_t Num(std::string_view text) { return net::Int32Or(text, 0); }

// The button with its click list emptied, ready for a new binding (null stays null).
inline eng::Object* Cleared(eng::Object* obj) {
  if (auto* button = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr) button->on_click().clear();
  return obj;
}

// Pressing the slot no longer tints anything: a recycled slot must not tint the picture of
// the record it showed before.
inline void ClearPressTint(eng::Object* obj) {
  if (auto* button = obj != nullptr ? obj->get<eng::ui::Button>() : nullptr) button->set_tween_target(nullptr);
}

}  // namespace memory_kit
