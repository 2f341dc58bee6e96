#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/object_ref.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonGuideSpeechPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGuideSpeechPart> = true;

// The guide speeches.
class ProcessButtonGuideSpeechPart {
 public:
  // One line of a girl (0: the guide heroine) on a new guide object.
  void guidesetting(int32_t girlid, std::string desc, bool isAdventure);
  void guidesetting(int32_t girlid, std::string desc);
  void guidesetting_delay(int32_t girlid, std::string desc, float delay);
  // The button of an enemy's speech in the adventure battle.
  void DeleteAdventurePopup(eng::ui::ObjectRef obj);
};
