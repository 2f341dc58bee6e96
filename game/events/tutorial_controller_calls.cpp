// The controller's own calls whose work is the tutorial's: they keep their names on the
// controller's parts and run here, beside the tutorial's fields.
#include "engine/core/object.h"
#include "game/data/game_data_manager.h"
#include "game/data/util_codec.h"
#include "game/events/process_button_image_tutorial_part.h"
#include "game/events/missions/process_button_mission_pointers_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_click_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_frame_part.h"
#include "game/ui/process_button_helpers_part.h"

void ProcessButtonHelpersPart::StartImageTutorial() {
  ProcessButton& self = ControllerOf(*this);
  // One at a time: a second one would leave the first on screen with nothing to close it.
  if (PartOf<ProcessButtonImageTutorialPart>(self).imagetutorial.alive()) return;
  eng::Object* popup = PartOf<ProcessButtonCorePart>(self).GetPrefabs("Tutorial/imagetutorial");
  PartOf<ProcessButtonImageTutorialPart>(self).imagetutorial = popup;
  if (popup == nullptr) return;

  const auto& pages = GameDataManager::imagetutorialtemplate;
  int32_t count = 0;
  while (count + 1 < pages.Rows() && !pages(count + 1, GameDataManager::imagetutorialtemplate_::texture).empty()) {
    ++count;
  }
  PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialmaxcount = count;
  int32_t seconds = 0;
  if (codec::ParseInt32(GameDataManager::systemdataTemplate(GameDataManager::systemdataid::imagetutorial,
                                                            GameDataManager::systemdataTemplate_::value1),
                        seconds)) {
    PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialmaxtime = static_cast<float>(seconds);
  }
  PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialNext(0);
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("buttonR"), "imagetutorialNext", int32_t{1});
  PartOf<ProcessButtonClickPart>(self).AddOnClickEvent(popup->find("buttonL"), "imagetutorialNext", int32_t{-1});
}

void ProcessButtonFramePart::UpdateTutorialEffect(ProcessButtonCorePart::UI_STATE state) {
  PartOf<ProcessButtonMissionPointersPart>(*this).UpdateTutorialEffect_new(state);
}
