#pragma once

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/net/game_manager_part_trait.h"

class GameManagerBackKeyPart;
template <>
inline constexpr bool kIsGameManagerPart<GameManagerBackKeyPart> = true;

// The game stage's controller's own popup and the back key's hold on it.
class GameManagerBackKeyPart {
 public:
  eng::Handle<eng::Object> popup;
  // The back key acts only while this is true and no modal popup holds it (`ModalHold`).
  bool EnableBackKey = true;
  int32_t backKeyHolds = 0;
  bool BackKeyEnabled() const { return EnableBackKey && backKeyHolds == 0; }

  // Closes `popup` and lets the back key act again.
  void Onclick_close();
};
