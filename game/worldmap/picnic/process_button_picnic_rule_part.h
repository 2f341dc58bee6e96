/*
 * Declares the click handlers that open and close the picnic's two rule panels, with one object
 * handle beside them.
 */
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonPicnicRulePart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonPicnicRulePart> = true;

// The picnic's rule panels on the UI controller (picnic/picnic_main_page.cpp).
class ProcessButtonPicnicRulePart {
 public:
  eng::Handle<eng::Object> HanRiverPicnicRuleObj;
  void OnClickPicnicRule();
  void OnClickPicnicTentRule();
  // The special-skill popup binds this by name, passing itself and an empty second reference.
  void OnClickPicnicCloseObj(eng::ui::ObjectRef obj, eng::ui::ObjectRef obj2);
  void OnClickPicnicRuleClose();
  void OnClickPicnicTentRuleClose();
};
