#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonInventoryLooksPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonInventoryLooksPart> = true;

// Looks of the item screens that the screen switch resets.
class ProcessButtonInventoryLooksPart {
 public:
  // The found-girl list's grade filter: "1" all, "4" to "7" one grade.
  std::string invenGirlFilterType = "1";
  bool accessoryTween = true;
};
