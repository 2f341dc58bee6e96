#pragma once

#include <cstdint>
#include <map>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPurchaseIconsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPurchaseIconsPart> = true;

// The lobby's purchase and package icons of the UI controller and their shine.
class ProcessButtonPurchaseIconsPart {
 public:
  std::map<int32_t, bool> playFlag_purchaseFX, playFlag_packageFX;

  // The lobby's rotation-package icon is covered; its shine does not play.
  bool rotationCover = false;

  // Its frame or once-a-second section (game/ui/frame_sections.cpp runs them in order).
  void UpdatePurchaseIcons();
};
