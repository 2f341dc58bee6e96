#pragma once

#include "engine/core/clock.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonTalkBalloonPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonTalkBalloonPart> = true;

// The lobby's hint balloons: which may show again, and the check that shows the due ones.
// The girl and item screens clear a balloon once the player has looked.
class ProcessButtonTalkBalloonPart {
 public:
  // Found girls waiting, items to use, the search when no girl waits.
  bool talkballon1 = true, talkballon2 = true, talkballon4 = true;

  // Shows the lobby's hint balloons that are due.
  void UpdateTalkballon();
  // Once a minute: a balloon whose rest has passed may show again.
  void UpdateTalkBalloons(eng::Micros now);
};
