#pragma once

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonItemEvolutionPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemEvolutionPart> = true;

// The bulk item growth requests of the items tab: evolve all, upgrade-evolve all.
class ProcessButtonItemEvolutionPart {
 public:
  void SendItemEvolutionAll();
  void SendItemUpgradeEvolutionAll();
  // The grouped upgrade of many items in one request; a message when no group forms.
  void SendItemUpgradeAll();
};
