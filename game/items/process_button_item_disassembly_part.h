#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonItemDisassemblyPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemDisassemblyPart> = true;

// The bulk item disassembly's lists: the items listed and chosen on the window's tab.
class ProcessButtonItemDisassemblyPart {
 public:
  std::vector<int32_t> ItemDissassembleList, ItemDissassembleChoiceList;
  int32_t iDissassembleType = 1;
};
