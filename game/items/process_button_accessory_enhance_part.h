#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonAccessoryEnhancePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAccessoryEnhancePart> = true;

// The accessories the growth popups (enhancement, evolution, composition, disassembly) list,
// and the disassembly's grade tab.
class ProcessButtonAccessoryEnhancePart {
 public:
  std::vector<int32_t> listAccessoryEnchant;
  // The grade tab the disassembly shows.
  std::string LastGradeType = "0";
};
