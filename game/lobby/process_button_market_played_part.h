#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMarketPlayedPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMarketPlayedPart> = true;

// The market's played flag on its own: the red-dot header writes it and the world map's
// red points read it, neither needing the mini games.
class ProcessButtonMarketPlayedPart {
 public:
  // Whether the market was played, as the red-dot header last said; the world map reads it.
  std::string marketPlayed = "0";
};
