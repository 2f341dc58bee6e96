#pragma once

#include <cstdint>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonChaosCubeResultsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonChaosCubeResultsPart> = true;

// What a chaos cube recipe gives: its random-result list and the craft's result window.
class ProcessButtonChaosCubeResultsPart {
 public:
  // The random-result list request of the recipe's rate box, and its answer ('&' between
  // entries of a goods kind and an id or amount joined by '#').
  void SendChaosCubeRateList(std::string rateBox);
  void OpenGachList(std::string rateList);
  // Hides the random-result list; bound to its "TouchBack".
  void CloseGachList();
  // The craft's result: a window for the made item (none for grade 5).
  void ChaosCubeMake(int32_t itemindex);
};
