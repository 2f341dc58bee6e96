// The events' share of the controller's frame: the picture tutorial and the guide's
// typewriter.
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/builtin_resources.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/events/process_button_tutorial_part.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/screen_parts.h"

namespace {
constexpr float kImageTutorialPage = 7;
}  // namespace

using loops::SetText;

void ProcessButtonTutorialPart::UpdateImageTutorial(float dt) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* tutorial = PartOf<ProcessButtonTutorialPart>(self).imagetutorial.get();
  if (tutorial == nullptr) return;
  PartOf<ProcessButtonTutorialPart>(self).imagetutorialtime += dt;
  PartOf<ProcessButtonTutorialPart>(self).imagetutorialcurtime += dt;
  if (PartOf<ProcessButtonTutorialPart>(self).imagetutorialcurtime >= PartOf<ProcessButtonTutorialPart>(self).imagetutorialmaxtime) {
    tutorial->destroy();
    PartOf<ProcessButtonTutorialPart>(self).imagetutorialtime = PartOf<ProcessButtonTutorialPart>(self).imagetutorialcurtime = 0;
    PartOf<ProcessButtonTutorialPart>(self).imagetutorialindex = 1;
    PartOf<ProcessButtonTutorialPart>(self).imagetutorialmaxcount = 0;
    return;
  }
  if (PartOf<ProcessButtonTutorialPart>(self).imagetutorialtime >= kImageTutorialPage) imagetutorialNext(1);
  SetText(imageTutorialParts.Get<eng::ui::Label>(*tutorial, "gage/Label"),
          fmt::format("{}%", static_cast<int32_t>(PartOf<ProcessButtonTutorialPart>(self).imagetutorialcurtime / PartOf<ProcessButtonTutorialPart>(self).imagetutorialmaxtime * 100)));
}

void ProcessButtonTutorialPart::imagetutorialNext(int32_t step) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonTutorialPart>(self).imagetutorialindex += step;
  if (PartOf<ProcessButtonTutorialPart>(self).imagetutorialindex < 1) PartOf<ProcessButtonTutorialPart>(self).imagetutorialindex = PartOf<ProcessButtonTutorialPart>(self).imagetutorialmaxcount;
  if (PartOf<ProcessButtonTutorialPart>(self).imagetutorialindex > PartOf<ProcessButtonTutorialPart>(self).imagetutorialmaxcount) PartOf<ProcessButtonTutorialPart>(self).imagetutorialindex = 1;
  PartOf<ProcessButtonTutorialPart>(self).imagetutorialtime = 0;
  eng::Object* tutorial = PartOf<ProcessButtonTutorialPart>(self).imagetutorial.get();
  if (tutorial == nullptr) return;
  SetText(imageTutorialParts.Get<eng::ui::Label>(*tutorial, "page"),
          fmt::format("{}/{}", PartOf<ProcessButtonTutorialPart>(self).imagetutorialindex, PartOf<ProcessButtonTutorialPart>(self).imagetutorialmaxcount));
  if (auto* picture = imageTutorialParts.Get<eng::ui::Texture>(*tutorial, "Texture")) {
    const std::string path = "Tutorial/" + std::string(GameDataManager::imagetutorialtemplate(
                                               PartOf<ProcessButtonTutorialPart>(self).imagetutorialindex, GameDataManager::imagetutorialtemplate_::texture));
    const AssetRef asset = BuiltinResources::Load(path);
    picture->set_texture_name(asset != nullptr && asset->texture() != nullptr ? path : std::string());
  }
}

void ProcessButtonTutorialPart::UpdateTypewriter(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).Tutorialobj.get();
  if (popup == nullptr) {
    PartOf<ProcessButtonTutorialPart>(self).soundOverCount = 0;
    SoundManager::Instance().StopSE(PartOf<ProcessButtonTutorialPart>(self).playingSESound_tutorial);
    return;
  }
  if (PartOf<ProcessButtonCorePart>(self).tutorialtimecheck >= now) return;
  PartOf<ProcessButtonCorePart>(self).tutorialtimecheck = now + loops::kStep;
  const std::string& full = PartOf<ProcessButtonTutorialPart>(self).tutorialtextfull;
  auto at = static_cast<size_t>(std::max(PartOf<ProcessButtonTutorialPart>(self).tutorialtextindex, 0));
  if (at < full.size()) {
    // One character a step, a whole UTF-8 sequence; a backslash brings the next one along.
    const bool escape = full[at] == '\\';
    size_t next = std::min(full.size(), at + loops::Utf8Length(full[at]));
    if (escape && next < full.size()) next = std::min(full.size(), next + loops::Utf8Length(full[next]));
    PartOf<ProcessButtonTutorialPart>(self).tutorialtext.append(full, at, next - at);
    PartOf<ProcessButtonTutorialPart>(self).tutorialtextindex = static_cast<int32_t>(next);
  } else if (++PartOf<ProcessButtonTutorialPart>(self).soundOverCount > 5) {
    PartOf<ProcessButtonTutorialPart>(self).soundOverCount = 0;
    SoundManager::Instance().StopSE(PartOf<ProcessButtonTutorialPart>(self).playingSESound_tutorial);
  }
  SetText(tutorialParts.Get<eng::ui::Label>(*popup, "Contents"), PartOf<ProcessButtonTutorialPart>(self).tutorialtext);
}
