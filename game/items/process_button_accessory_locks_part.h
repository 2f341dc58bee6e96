#pragma once

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonAccessoryLocksPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAccessoryLocksPart> = true;

// The lock marks of the accessory slot screen, which the inventory's replies redraw.
class ProcessButtonAccessoryLocksPart {
 public:
  // Redraws the lock marks of the accessory list and of the selection from the records;
  // false, with nothing touched, when the accessory screen's list is not open.
  bool RedrawAccessoryLocks();
};
