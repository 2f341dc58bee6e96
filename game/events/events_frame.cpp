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
#include "game/events/process_button_typewriter_part.h"
#include "game/events/process_button_image_tutorial_part.h"
#include "game/events/tutorial/process_button_tutorial_sound_part.h"
#include "game/ui/loop_support.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/screen_parts.h"

namespace {
// Time a page stays up before it turns by itself, in the same unit as dt.
constexpr float kImageTutorialPage = 7;
}  // namespace

using loops::SetText;

// Keeps two clocks: imagetutorialtime for the current page and imagetutorialcurtime for the whole
// show. With a maximum of 21 the pages turn at about 7 and 14, and at 21 the tutorial closes
// instead of turning, because the closing test comes first.
void ProcessButtonImageTutorialPart::UpdateImageTutorial(float dt) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* tutorial = PartOf<ProcessButtonImageTutorialPart>(self).imagetutorial.get();
  if (tutorial == nullptr) return;
  PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialtime += dt;
  PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialcurtime += dt;
  // This test also protects the percentage below: past it the elapsed time is under the maximum,
  // so the division is never by zero.
  if (PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialcurtime >= PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialmaxtime) {
    tutorial->destroy();
    // Clocks, page and page count go back to their starting values, so nothing carries over into
    // the next tutorial.
    PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialtime = PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialcurtime = 0;
    PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialindex = 1;
    PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialmaxcount = 0;
    return;
  }
  if (PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialtime >= kImageTutorialPage) imagetutorialNext(1);
  // The cast drops the fraction: 10 of 21 shows as 47%.
  SetText(imageTutorialParts.Get<eng::ui::Label>(*tutorial, "gage/Label"),
          fmt::format("{}%", static_cast<int32_t>(PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialcurtime / PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialmaxtime * 100)));
}

// Moves by step and wraps at both ends. With 5 pages, 5 plus 1 gives 1, and 1 minus 1 gives 5. A
// larger step does not carry over: 4 plus 3 also lands on 1.
void ProcessButtonImageTutorialPart::imagetutorialNext(int32_t step) {
  ProcessButton& self = ControllerOf(*this);
  PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialindex += step;
  if (PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialindex < 1) PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialindex = PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialmaxcount;
  if (PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialindex > PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialmaxcount) PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialindex = 1;
  // Restarting the page clock here gives the new page its full time, whoever asked for the turn.
  PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialtime = 0;
  eng::Object* tutorial = PartOf<ProcessButtonImageTutorialPart>(self).imagetutorial.get();
  if (tutorial == nullptr) return;
  SetText(imageTutorialParts.Get<eng::ui::Label>(*tutorial, "page"),
          fmt::format("{}/{}", PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialindex, PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialmaxcount));
  if (auto* picture = imageTutorialParts.Get<eng::ui::Texture>(*tutorial, "Texture")) {
    const std::string path = "Tutorial/" + std::string(GameDataManager::imagetutorialtemplate(
                                               PartOf<ProcessButtonImageTutorialPart>(self).imagetutorialindex, GameDataManager::imagetutorialtemplate_::texture));
    const AssetRef asset = BuiltinResources::Load(path);
    // A page whose texture does not load gets an empty name, so the previous page's picture is not
    // shown under the new number.
    picture->set_texture_name(asset != nullptr && asset->texture() != nullptr ? path : std::string());
  }
}

// Adds one character per step to the shown text and stops the voice shortly after the text is
// complete. While the popup is closed it stops the sound on each call and leaves the text and its
// position alone.
void ProcessButtonTypewriterPart::UpdateTypewriter(eng::Micros now) {
  ProcessButton& self = ControllerOf(*this);
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(self).Tutorialobj.get();
  if (popup == nullptr) {
    PartOf<ProcessButtonTutorialSoundPart>(self).soundOverCount = 0;
    SoundManager::Instance().StopSE(PartOf<ProcessButtonTutorialSoundPart>(self).playingSESound_tutorial);
    return;
  }
  // Steps are paced by time, not by frames. The next one is counted from now, so a long frame
  // yields one character and no burst to catch up.
  if (PartOf<ProcessButtonCorePart>(self).tutorialtimecheck >= now) return;
  PartOf<ProcessButtonCorePart>(self).tutorialtimecheck = now + loops::kStep;
  const std::string& full = PartOf<ProcessButtonTypewriterPart>(self).tutorialtextfull;
  // The index is a byte offset. A negative one is raised to 0 first, since the cast would turn it
  // into a huge position.
  auto at = static_cast<size_t>(std::max(PartOf<ProcessButtonTypewriterPart>(self).tutorialtextindex, 0));
  if (at < full.size()) {
    // One character a step, a whole UTF-8 sequence; a backslash brings the next one along.
    const bool escape = full[at] == '\\';
    // A three-byte character at offset 6 moves the position to 9. The limit keeps a sequence cut
    // off at the end of the text from running past it.
    size_t next = std::min(full.size(), at + loops::Utf8Length(full[at]));
    // A backslash and an n at offsets 4 and 5 are appended together and the position becomes 6, so
    // the label never shows a lone backslash.
    if (escape && next < full.size()) next = std::min(full.size(), next + loops::Utf8Length(full[next]));
    PartOf<ProcessButtonTypewriterPart>(self).tutorialtext.append(full, at, next - at);
    PartOf<ProcessButtonTypewriterPart>(self).tutorialtextindex = static_cast<int32_t>(next);
  } else if (++PartOf<ProcessButtonTutorialSoundPart>(self).soundOverCount > 5) {
    PartOf<ProcessButtonTutorialSoundPart>(self).soundOverCount = 0;
    SoundManager::Instance().StopSE(PartOf<ProcessButtonTutorialSoundPart>(self).playingSESound_tutorial);
  }
  SetText(tutorialParts.Get<eng::ui::Label>(*popup, "Contents"), PartOf<ProcessButtonTypewriterPart>(self).tutorialtext);
}
