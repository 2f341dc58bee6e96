#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonLettersPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonLettersPart> = true;

// The note and scout letter views the mailbox opens.
class ProcessButtonLettersPart {
 public:
  void ShowNote(std::string id);
  void ShowScout(std::string id);
  void ShowNoteInfo(std::string ST);
};
