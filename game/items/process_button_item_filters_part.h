#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonItemFiltersPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemFiltersPart> = true;

// The filter chosen on the inventory's items and memory tabs.
class ProcessButtonItemFiltersPart {
 public:
  int32_t invenItemFilterType = 0;
  int32_t invenMemoryFilterType = 0;
};
