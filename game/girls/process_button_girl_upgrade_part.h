#pragma once

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGirlUpgradePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlUpgradePart> = true;

// The girl upgrade's request and its list's update.
class ProcessButtonGirlUpgradePart {
 public:
  // Seams.
  void SendPacketUpgradeGirl();
  void UpdateGirlUpgrade(bool fromServer);
};
