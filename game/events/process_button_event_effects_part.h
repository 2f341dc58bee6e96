#pragma once

#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonEventEffectsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonEventEffectsPart> = true;

// The event screens' delayed effects.
class ProcessButtonEventEffectsPart {
 public:
  // The delayed effects: each waits `time` seconds, then acts on `obj` when it still exists.
  // Position, scale, rotation and alpha play their tween forward from its beginning; the
  // colour tween plays forward, then back after its own duration.
  eng::Routine delayplayparticle(float time, eng::ui::ObjectRef obj);
  eng::Routine delaytweenposition(float time, eng::ui::ObjectRef obj);
  eng::Routine delaytweenscale(float time, eng::ui::ObjectRef obj);
  eng::Routine delaytweenRotation(float time, eng::ui::ObjectRef obj);
  eng::Routine delaytweenAlpha(float time, eng::ui::ObjectRef obj);
  eng::Routine delaytweencolor(float time, eng::ui::ObjectRef obj);
  eng::Routine delaysetactive(float time, eng::ui::ObjectRef obj, bool flag);
};
