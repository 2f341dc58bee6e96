// The tutorial screen: a fresh guide object showing the running tutorial's next step.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/events/tutorial/tutorial_widgets.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

eng::Object* ProcessButtonTutorialPart::Build_tutorial(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  auto& screens = PartOf<ProcessButtonScreensPart>(self);
  if (eng::Object* old = screens.Tutorialobj.get()) old->destroy();
  screens.Tutorialobj = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Tutorial/Guide");
  ProcessTutorial(0, false);
  // The new object's buttons need their bindings, or the tutorial could not go on.
  if (eng::Object* guide = screens.Tutorialobj.get()) tutorialwidgets::BindGuideButtons(self, *guide);
  return screens.Tutorialobj.get();
}
