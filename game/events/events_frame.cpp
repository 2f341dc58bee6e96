// The events' share of the controller's frame: the picture tutorial and the guide's
// typewriter.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/client/resources/builtin_resources.h"
#include "game/client/sound/sound_manager.h"
#include "game/data/game_data_manager.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button.h"

namespace {
constexpr float kImageTutorialPage = 7;
}  // namespace

using loops::SetText;

void ProcessButtonEventsPart::UpdateImageTutorial(float dt) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* tutorial = self.imagetutorial.get();
  if (tutorial == nullptr) return;
  self.imagetutorialtime += dt;
  self.imagetutorialcurtime += dt;
  if (self.imagetutorialcurtime >= self.imagetutorialmaxtime) {
    tutorial->destroy();
    self.imagetutorialtime = self.imagetutorialcurtime = 0;
    self.imagetutorialindex = 1;
    self.imagetutorialmaxcount = 0;
    return;
  }
  if (self.imagetutorialtime >= kImageTutorialPage) imagetutorialNext(1);
  SetText(imageTutorialParts.Get<eng::ui::Label>(*tutorial, "gage/Label"),
          fmt::format("{}%", static_cast<int32_t>(self.imagetutorialcurtime / self.imagetutorialmaxtime * 100)));
}

void ProcessButtonEventsPart::imagetutorialNext(int32_t step) {
  ProcessButton& self = ControllerOf(*this);
  self.imagetutorialindex += step;
  if (self.imagetutorialindex < 1) self.imagetutorialindex = self.imagetutorialmaxcount;
  if (self.imagetutorialindex > self.imagetutorialmaxcount) self.imagetutorialindex = 1;
  self.imagetutorialtime = 0;
  eng::Object* tutorial = self.imagetutorial.get();
  if (tutorial == nullptr) return;
  SetText(imageTutorialParts.Get<eng::ui::Label>(*tutorial, "page"),
          fmt::format("{}/{}", self.imagetutorialindex, self.imagetutorialmaxcount));
  if (auto* picture = imageTutorialParts.Get<eng::ui::Texture>(*tutorial, "Texture")) {
    const std::string path = "Tutorial/" + std::string(GameDataManager::imagetutorialtemplate(
                                               self.imagetutorialindex, GameDataManager::imagetutorialtemplate_::texture));
    const AssetRef asset = BuiltinResources::Load(path);
    picture->set_texture_name(asset != nullptr && asset->texture() != nullptr ? path : std::string());
  }
}

void ProcessButtonEventsPart::UpdateTypewriter(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = self.Tutorialobj.get();
  if (popup == nullptr) {
    self.soundOverCount = 0;
    SoundManager::Instance().StopSE(self.playingSESound_tutorial);
    return;
  }
  if (self.tutorialtimecheck >= now) return;
  self.tutorialtimecheck = now + loops::kStep;
  const std::string& full = self.tutorialtextfull;
  auto at = static_cast<size_t>(std::max(self.tutorialtextindex, 0));
  if (at < full.size()) {
    // One character a step, a whole UTF-8 sequence; a backslash brings the next one along.
    const bool escape = full[at] == '\\';
    size_t next = std::min(full.size(), at + loops::Utf8Length(full[at]));
    if (escape && next < full.size()) next = std::min(full.size(), next + loops::Utf8Length(full[next]));
    self.tutorialtext.append(full, at, next - at);
    self.tutorialtextindex = static_cast<int32_t>(next);
  } else if (++self.soundOverCount > 5) {
    self.soundOverCount = 0;
    SoundManager::Instance().StopSE(self.playingSESound_tutorial);
  }
  SetText(tutorialParts.Get<eng::ui::Label>(*popup, "Contents"), self.tutorialtext);
}
