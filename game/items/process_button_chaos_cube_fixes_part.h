#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonChaosCubeFixesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonChaosCubeFixesPart> = true;

// The chaos cube's material fixes of a short slot (a copy's unique index or an accessory's
// index): the step's popup, or a message when its material is missing; Yes asks the server.
class ProcessButtonChaosCubeFixesPart {
 public:
  void OpenChaosCubeItemUpgradePopup(std::string param);
  void OpenChaosCubeItemUnregisterPopup(std::string param);
  void OpenChaosCubeAccessoryUpgradePopup(std::string param);
};
