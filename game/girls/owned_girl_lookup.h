#pragma once

// Look-ups the owned-girl screens share: the player, one owned girl, texts and own sprites.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/ui/ui_text.h"

namespace owned_girls {

// The owned girl with memory index `index`, or null.
inline const playerinfo::MemoryRecord* Girl(int32_t index) {
  const playerinfo* p = Player();
  if (p == nullptr) return nullptr;
  const auto it = p->inventory_memory.find(index);
  return it == p->inventory_memory.end() ? nullptr : &it->second;
}

using ui::Text;

// The sprite of the object itself (a list row's own sprite).
inline void SetOwnSprite(eng::Object* obj, std::string name) {
  if (auto* sprite = obj != nullptr ? obj->get<eng::ui::Sprite>() : nullptr) sprite->set_sprite_name(std::move(name));
}

}  // namespace owned_girls
