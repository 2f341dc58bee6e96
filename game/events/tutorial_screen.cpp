// The tutorial guide the lobby's menu opens.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_fwd.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

eng::Object* ProcessButtonTutorialPart::Build_tutorial(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* old = PartOf<ProcessButtonScreensPart>(self).Tutorialobj.get()) old->destroy();
  PartOf<ProcessButtonScreensPart>(self).Tutorialobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Tutorial/Guide");
  ProcessTutorial(0, false);
  return PartOf<ProcessButtonScreensPart>(self).Tutorialobj.get();
}
