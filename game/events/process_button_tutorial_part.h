#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/client/sound/sound_type.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/player_slots.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/screen_parts.h"

#include "game/events/tutorial_calls.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonTutorialPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonTutorialPart> = true;

// The tutorial part of the UI controller: the tutorial engine and its screen. The running
// tutorial that other screens read is tutorial_calls.h; the picture tutorial, the
// typewriter, the guide missions and their pointers, the guide speeches and the start-choice
// girl are their own parts.
class ProcessButtonTutorialPart : public TutorialState {
 public:
  bool isFirstTutorialFacegram = true;
  bool isFirstTutorialFedex = true;

  // The tutorial engine. `tutorialnextTime` (device clock) gates the next button; the
  // step template is the optional UI template a step opens beside the guide object.
  int32_t lasttutorialid = 0;
  eng::Micros tutorialnextTime = 0;
  eng::Handle<eng::Object> tutorialStepTemplate;
  void StartTutorial(GameDataManager::TutorialType_ type, bool istest);
  // The next step of the running tutorial; `intutorial` (a tap on the next button) waits
  // for the gate, false advances at once.
  void ProcessTutorial(int32_t value, bool intutorial);
  void DelayStartTutorial(GameDataManager::TutorialType_ type, float delaytime, bool istest);
  // The "skip" of the intro's step template "tutorial_01".
  void SkipIntroTutorial();
  eng::Routine delayaddtexture(std::string name);

  // The tutorial screen (the screen switch calls it by state).
  eng::Object* Build_tutorial(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
