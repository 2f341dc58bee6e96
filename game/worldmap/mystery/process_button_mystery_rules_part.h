#pragma once

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMysteryRulesPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMysteryRulesPart> = true;

// The mystery dungeon's rule popups on the UI controller (mystery_popups.cpp).
class ProcessButtonMysteryRulesPart {
 public:
  void OnClickMysteryRule();
  void OnClickMysteryRuleSearch();
  void DestroyMysteryDungeonRule(eng::ui::ObjectRef obj);
};
