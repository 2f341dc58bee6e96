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

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonTutorialPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonTutorialPart> = true;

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
  // Typewriter steps since the text ended; the effect sound stops past 5.
  int32_t soundOverCount = 0;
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

  // The guide-mission line of the lobby and the condition of a mission.
  void updatemission(bool isLobby);
  void updatemission_new(bool isLobby);
  // One mission refresh `time` seconds from now; refreshes that overlap end in one, when
  // the last of them ends.
  void delayupdatemission(float time);
  void updatetriggermission_new();
  bool checkmission(int32_t conditiontype, bool secondGoalMet, int32_t need, int32_t curcount,
                    int32_t conditionvalue, int64_t& count) const;
  bool checkmissiondetail(PlayerSlotKinds::ST_characterdata_int slot, bool secondGoalMet, int32_t need,
                          int64_t& count) const;
  // Always true: the guide flow of these missions is the only one.
  static bool isNewTutorial() { return true; }

  // The mission popup, its claim and the screens its move codes open.
  void ClickMission(eng::ui::ObjectRef obj, bool istriggermission, bool checkNotDestroy, float delaytime);
  eng::Routine delayClickMission_new(float time, bool istriggermission, bool checkNotDestroy);
  void missionmove(eng::ui::ObjectRef obj, int32_t movetype);
  void ClickMission_daily(int32_t dailyindex, int32_t dailymissiontableindex);

  // The guide-mission pointers of a screen.
  void UpdateTutorialEffect_new(ProcessButtonCorePart::UI_STATE state);
  void delayUpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state, float time);
  eng::Routine delayUpdateTutorialEffectRoutine(ProcessButtonCorePart::UI_STATE state, float time);

  // Guide speeches: one line of a girl (0: the guide heroine) on a new guide object.
  void guidesetting(int32_t girlid, std::string desc, bool isAdventure);
  void guidesetting(int32_t girlid, std::string desc);
  void guidesetting_delay(int32_t girlid, std::string desc, float delay);
  // The button of an enemy's speech in the adventure battle.
  void DeleteAdventurePopup(eng::ui::ObjectRef obj);

  // The start-choice girl popup of the first guide missions.
  eng::Handle<eng::Object> gamestartchoicegirl;
  void updategamestartchoicegirl();
  void choicegirl(std::string girlid);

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
