#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonAdventureModePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAdventureModePart> = true;

// The adventure screen's mode on the UI controller.
class ProcessButtonAdventureModePart {
 public:
  // The adventure screen's mode ("1" to "3") and last state; kept across controllers.
  static inline std::string adventureModType = "1";
  static inline std::string adventureRecentState;
};
