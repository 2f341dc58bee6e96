// The myth girl summon's state: the summon decides which of its screens to open.
#include <string>

#include "engine/core/object.h"
#include "game/girls/process_button_myth_summon_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"

eng::Object* ProcessButtonMythSummonPart::Build_GirlMyth(std::string /*actionvalue*/) {
  ChoiceOpenGirlMyth();
  return PartOf<ProcessButtonScreensPart>(ControllerOf(*this)).MythGirlTileObj.get();
}
