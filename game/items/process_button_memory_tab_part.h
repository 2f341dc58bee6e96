#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMemoryTabPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMemoryTabPart> = true;

// The inventory's memory tab: its once-bound buttons and bulk evolutions.
class ProcessButtonMemoryTabPart {
 public:
  // The memory tab binds its slot purchase and filter buttons once.
  bool memoryAddSlotBound = false;
  bool memoryFilterBound = false;
  // The bulk evolutions: the listed level-5 girls of grade 5 or less, and the grade-6 girls
  // of the build that bound the button ('#'-joined).
  void MemoryEvolutionAll();
  void MemorySevenEvolutionAll(std::string list);
  // A locked girl of a returnable class: the message instead of the return.
  void ShowLockedGirlReturn();
};
