#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonDimensionCrackPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonDimensionCrackPart> = true;

// The dimension crack's lobby on the UI controller.
class ProcessButtonDimensionCrackPart {
 public:
  // The dimension crack's lobby (dimension_crack_lobby.cpp): its build and refresh, the
  // start of the running crack's battle and the way back to the world map. The crack id
  // shown, and whether that crack runs now (else today's row is only previewed).
  void OpenDimentionCrack();
  void StartBattleDimentionCrack();
  void CloseDimentionCrack();
  int32_t currentDimentionCrackEventIndex = 0;
  bool IsCollectDimentionCrackTime = false;
};
