#pragma once

#include "engine/core/routine.h"
#include "game/ui/process_button_core_part.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonMissionPointersPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonMissionPointersPart> = true;

// The guide-mission pointers of the screens.
class ProcessButtonMissionPointersPart {
 public:
  void UpdateTutorialEffect_new(ProcessButtonCorePart::UI_STATE state);
  // Destroys the pointer overlay `tutorialeffectobj` and makes it again from its template with
  // every child hidden; null when the template cannot be made.
  eng::Object* RenewTutorialEffectObj();
  void delayUpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state, float time);
  eng::Routine delayUpdateTutorialEffectRoutine(ProcessButtonCorePart::UI_STATE state, float time);
};
