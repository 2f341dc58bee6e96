// The tutorial guide the lobby's menu opens.
#include <string>

#include "game/ui/process_button.h"

eng::Object* ProcessButtonEventsPart::Build_tutorial(std::string /*actionvalue*/) {
  ProcessButton& self = ControllerOf(*this);
  if (eng::Object* old = self.Tutorialobj.get()) old->destroy();
  self.Tutorialobj = self.GetPrefabs("Tutorial/Guide");
  ProcessTutorial(0, false);
  return self.Tutorialobj.get();
}
