// The myth girl summon's state: the summon decides which of its screens to open.
#include <string>

#include "game/ui/process_button.h"

eng::Object* ProcessButtonGirlsPart::Build_GirlMyth(std::string /*actionvalue*/) {
  ChoiceOpenGirlMyth();
  return nullptr;
}
