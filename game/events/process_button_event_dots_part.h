#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonEventDotsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventDotsPart> = true;

// The events' red dots that the lobby and the special-girl summon show.
class ProcessButtonEventDotsPart {
 public:
  std::map<int32_t, std::vector<std::string>> specialGirlSummonDotDict;
  // The main event's red dot in the lobby.
  void setMainEventReddotMainLobby();
};
