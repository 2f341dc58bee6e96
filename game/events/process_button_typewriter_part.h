#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "game/ui/screen_parts.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonTypewriterPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonTypewriterPart> = true;

// The tutorial popup's typewriter.
class ProcessButtonTypewriterPart {
 public:
  // The tutorial popup's typewriter: the text shown so far, the whole text, the next
  // character's position.
  std::string tutorialtext, tutorialtextfull;
  int32_t tutorialtextindex = 0;
  // Frame section (game/ui/frame_sections.cpp runs them in order).
  void UpdateTypewriter(eng::Micros now);
  ScreenParts tutorialParts;
};
