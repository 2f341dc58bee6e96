#pragma once

#include <string>

#include "engine/core/object.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonEventThemePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventThemePart> = true;

// The play screen's theme pictures and stage progress.
class ProcessButtonEventThemePart {
 public:
  // Set by the progress of themes "Event7" and "Event8" when a stage was just completed.
  bool changeCharacter = false;
  // The five-step picture of themes "Event1" to "Event3" after a use reply; the counter
  // moves for every theme, and not at all while the play screen is closed.
  void updaterankingeventmainimg();
  // The stage progress of themes "Event4" to "Event8" from the event record's hit count.
  void UpdateThemeProgress(eng::Object& screen, const std::string& theme);
};
