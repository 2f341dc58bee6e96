#include "engine/ui/click_list.h"
#include "engine/ui/handlers.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/events/process_button_image_tutorial_part.h"
#include "game/events/tutorial/process_button_guide_speech_part.h"
#include "game/events/tutorial/process_button_start_choice_part.h"
#include "game/events/missions/process_button_guide_missions_part.h"
#include "game/ui/process_button_access.h"

void ProcessButtonTutorialPart::BindHandlers(eng::ui::Handlers<ProcessButton>& t) {
  t.add<&ProcessButtonGuideMissionsPart::ClickMission>("ClickMission");
  // The guide object's next and skip buttons, the intro's own skip.
  t.add<&ProcessButtonTutorialPart::ProcessTutorial>("ProcessTutorial");
  t.add<&ProcessButtonTutorialPart::SkipIntroTutorial>("SkipIntroTutorial");
  // The mission popup's move, the daily-mission rows, an enemy speech's button, the start
  // girl choice.
  t.add<&ProcessButtonGuideMissionsPart::missionmove>("missionmove");
  t.add<&ProcessButtonGuideMissionsPart::ClickMission_daily>("ClickMission_daily");
  t.add<&ProcessButtonGuideSpeechPart::DeleteAdventurePopup>("DeleteAdventurePopup");
  t.add<&ProcessButtonStartChoicePart::choicegirl>("choicegirl");
  // The picture tutorial's page buttons.
  t.add<&ProcessButtonImageTutorialPart::imagetutorialNext>("imagetutorialNext");
}
