#pragma once

#include <map>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonChaosCubeDotsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonChaosCubeDotsPart> = true;

// The chaos cube's red dots: the recipes that can be made, on the tabs and the world map.
class ProcessButtonChaosCubeDotsPart {
 public:
  // Recipe id -> "2" (can be made now) or "1" (partly owned, not yet viewed).
  std::map<std::string, std::string> CubeDotDict;
  void CheckCubeTabDotCheck();
  void ChaosCubeMaterialDotCheck(bool isWorldMapCall);
};
