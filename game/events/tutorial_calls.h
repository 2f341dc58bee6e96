#pragma once

#include <cstdint>

#include "engine/ui/object_ref.h"
#include "game/data/game_data_manager.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_core_part.h"

// The running tutorial as screens of every feature read it. The tutorial part holds it; a
// source that reads only this includes this header, so a change to the tutorial parts does
// not rebuild it.
struct TutorialState {
  // The tutorial now running; `none` when none.
  GameDataManager::TutorialType_ curtutorialtype = GameDataManager::TutorialType_::none;
  int32_t tutorialindex_sudden1 = 108;
  int32_t tutorialindex_sudden3 = 110;
  // The step within the running tutorial.
  int32_t tutorialsubindex = 0;
};

// The running tutorial of the controller (its tutorial part).
TutorialState& TutorialStateOf(ProcessButton& ui);
const TutorialState& TutorialStateOf(const ProcessButton& ui);

// The tutorial and mission calls other features make, for sources that do not see those
// parts; each forwards to the part's function of the same name.
namespace tutorialcalls {
void StartTutorial(ProcessButton& ui, GameDataManager::TutorialType_ type, bool istest);
void ProcessTutorial(ProcessButton& ui, int32_t value, bool intutorial);
void DelayStartTutorial(ProcessButton& ui, GameDataManager::TutorialType_ type, float delaytime, bool istest);
void UpdateTutorialEffect_new(ProcessButton& ui, ProcessButtonCorePart::UI_STATE state);
void delayUpdateTutorialEffect(ProcessButton& ui, ProcessButtonCorePart::UI_STATE state, float time);
void updatemission(ProcessButton& ui, bool isLobby);
void ClickMission(ProcessButton& ui, eng::ui::ObjectRef obj, bool istriggermission, bool checkNotDestroy,
                  float delaytime);
}  // namespace tutorialcalls
