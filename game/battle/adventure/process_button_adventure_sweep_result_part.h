#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonAdventureSweepResultPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAdventureSweepResultPart> = true;

// The stage book's sweep, sweep-all and piece-choice results (worldmap/adventure_sweeps.cpp);
// `result` is the reply header's field 3.
class ProcessButtonAdventureSweepResultPart {
 public:
  void ShowAdventureSweepResult(std::string result);
  void ShowAdventureAllSweepResult(std::string result);
  void ShowAdventureAllGetResult(std::string result);
};
