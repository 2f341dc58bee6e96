#pragma once

#include <string>

#include "engine/core/handle.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonStartChoicePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonStartChoicePart> = true;

// The start-choice girl popup of the first guide missions.
class ProcessButtonStartChoicePart {
 public:
  // The girl chosen on the start-choice screen.
  std::string choicegirlid;
  eng::Handle<eng::Object> gamestartchoicegirl;
  void updategamestartchoicegirl();
  void choicegirl(std::string girlid);
};
