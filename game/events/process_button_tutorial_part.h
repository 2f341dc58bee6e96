#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/client/sound/sound_type.h"
#include "game/data/game_data_manager.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/screen_parts.h"

#include "game/ui/process_button_fwd.h"

// The tutorials and missions part of the UI controller: the running tutorial, the picture
// tutorial and its typewriter, and the mission refreshes that most screens ask for.
class ProcessButtonTutorialPart {
 public:
  // The tutorial now running; `none` when none.
  GameDataManager::TutorialType_ curtutorialtype = GameDataManager::TutorialType_::none;
  int32_t tutorialindex_sudden1 = 108;
  int32_t tutorialindex_sudden3 = 110;
  // The tutorial's effect sound now playing; `SE_Max` when none.
  SoundType playingSESound_tutorial = SoundType::SE_Max;
  bool isFirstTutorialFacegram = true;
  bool isFirstTutorialFedex = true;
  int32_t imagetutorialindex = 1;
  float imagetutorialmaxtime = 60;
  // The picture tutorial: its popup, the seconds on this page and in all, its page count.
  eng::Handle<eng::Object> imagetutorial;
  float imagetutorialtime = 0, imagetutorialcurtime = 0;
  int32_t imagetutorialmaxcount = 0;
  // The tutorial popup's typewriter: the text shown so far, the whole text, the next
  // character's position.
  std::string tutorialtext, tutorialtextfull;
  int32_t tutorialtextindex = 0;
  // The step within the running tutorial.
  int32_t tutorialsubindex = 0;
  // The girl chosen on the start-choice screen.
  std::string choicegirlid;

  // Delayed mission refreshes still waiting.
  int32_t dailymissionClearCnt = 0;

  // Seams.
  void updatemission(bool lobby);
  void StartTutorial(GameDataManager::TutorialType_ type, bool test);
  void delayUpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state, float wait);
  // The next step of the running tutorial.
  void ProcessTutorial(int32_t step, bool inTutorial);
  void updatemission_new(bool isLobby);
  // One mission refresh `time` seconds from now; refreshes that overlap end in one, when
  // the last of them ends.
  void delayupdatemission(float time);
  void UpdateTutorialEffect_new(ProcessButtonCorePart::UI_STATE state);
  void DelayStartTutorial(GameDataManager::TutorialType_ type, float delay, bool test);
  // The start-choice girl popup of the first guide missions.
  void updategamestartchoicegirl();
  // Opens the mission window; bound by name.
  void ClickMission(eng::ui::ObjectRef obj, bool trigger, bool keep, float delay);

  // The tutorial screen (the screen switch calls it by state).
  eng::Object* Build_tutorial(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Turns the picture tutorial by `step` pages, wrapping at both ends; 0 shows the page.
  void imagetutorialNext(int32_t step);
  // Frame sections (game/ui/frame_sections.cpp runs them in order).
  void UpdateImageTutorial(float dt);
  void UpdateTypewriter(eng::Micros now);
  ScreenParts imageTutorialParts, tutorialParts;
};
