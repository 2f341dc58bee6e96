#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonAccessoryComposePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAccessoryComposePart> = true;

// The accessory composition's choice: the grade filter and the three slots (keys 1 to 3 of
// `mapFindEvolution`, which the waiting popup sends).
class ProcessButtonAccessoryComposePart {
 public:
  std::map<int32_t, int32_t> mapFindEnchant, mapFindEvolution;
  std::map<int32_t, std::vector<int32_t>> mapFindIndexList;
  int32_t iGradFilter = 4;
};
