#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonStoredChoicesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonStoredChoicesPart> = true;

// The choices that the items popups keep on the UI controller: the select box's saved choice
// and the dimension crack power-up's count.
class ProcessButtonStoredChoicesPart {
 public:
  int32_t saveIndex = -1;
  std::string useDimentionCrackCount = "1";
};
