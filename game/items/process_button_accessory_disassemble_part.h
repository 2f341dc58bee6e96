#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonAccessoryDisassemblePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAccessoryDisassemblePart> = true;

// The accessory disassembly's choice: the accessories shown and chosen, and their price.
class ProcessButtonAccessoryDisassemblePart {
 public:
  std::vector<int32_t> SeletedDisassembleAccessory, ShowingDisassembleAccessory;
  // What disassembling the chosen accessories costs, in cash.
  int64_t AccessoryDisassembleTotalPrice = 0;
  // Set when a disassemble-all request leaves no item to show.
  bool isDisassembleAllMake0item = false;
  void GoToAccessoryDisassemble();
};
