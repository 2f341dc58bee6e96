#pragma once

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"
#include "game/ui/process_button_redpoint_part.h"

class ProcessButtonCombatRedPointPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonCombatRedPointPart> = true;

// The combat choice's red points on the UI controller.
class ProcessButtonCombatRedPointPart {
 public:
  // Recomputes the combat choice's red points and redraws the badges.
  void updatePvpRedPoint();
  // One badge of the open combat choice; the two PvP ones only once the server PvP's open
  // term has passed.
  void SetpvpReddot(ProcessButtonRedPointPart::CombatSelectType type, bool flag);
  // Ask for the combat choice's red points, and for the world map's (the same as
  // `GetWorldMapForRedPoint`).
  void CheckCombatSelectRedPoint();
};
