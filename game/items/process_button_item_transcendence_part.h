#pragma once

#include <cstdint>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonItemTranscendencePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemTranscendencePart> = true;

// The way from an item row into its transcendence window.
class ProcessButtonItemTranscendencePart {
 public:
  // Seam: bound by name from the item rows.
  void OpenItemTranscendence(int32_t uniqueIndex);
};
