#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonItemEvolutionPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonItemEvolutionPart> = true;

// The item evolution requests: one item's dissolve and evolution from its row, and the items
// tab's bulk evolve all, upgrade-evolve all and grouped upgrade.
class ProcessButtonItemEvolutionPart {
 public:
  // The item rows' dissolve and evolution of one item (bound by name).
  void SendItemDissolve(std::string uniqueIndex);
  void SendItemEvolution(std::string uniqueIndex);
  void SendItemEvolutionAll();
  void SendItemUpgradeEvolutionAll();
  // The grouped upgrade of many items in one request; a message when no group forms.
  void SendItemUpgradeAll();
};
