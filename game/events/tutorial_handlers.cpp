#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/ui/process_button_access.h"

void ProcessButtonTutorialPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonTutorialPart::ClickMission>("ClickMission");
  // The guide object's next and skip buttons, the intro's own skip.
  t.add<&ProcessButtonTutorialPart::ProcessTutorial>("ProcessTutorial");
  t.add<&ProcessButtonTutorialPart::SkipIntroTutorial>("SkipIntroTutorial");
  // The mission popup's move, the daily-mission rows, an enemy speech's button, the start
  // girl choice.
  t.add<&ProcessButtonTutorialPart::missionmove>("missionmove");
  t.add<&ProcessButtonTutorialPart::ClickMission_daily>("ClickMission_daily");
  t.add<&ProcessButtonTutorialPart::DeleteAdventurePopup>("DeleteAdventurePopup");
  t.add<&ProcessButtonTutorialPart::choicegirl>("choicegirl");
  // The picture tutorial's page buttons.
  t.add<&ProcessButtonTutorialPart::imagetutorialNext>("imagetutorialNext");
}
