#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/ui/process_button_fwd.h"

void ProcessButtonTutorialPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonTutorialPart::ClickMission>("ClickMission");
  // The picture tutorial's page buttons.
  t.add<&ProcessButtonTutorialPart::imagetutorialNext>("imagetutorialNext");
}
