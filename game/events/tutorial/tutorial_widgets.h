#pragma once

#include <string>

#include "game/ui/process_button_access.h"

namespace eng {
class Object;
}

// The guide object's pieces that the tutorial engine, the speeches and the guide screen share.
namespace tutorialwidgets {

// The speaker pictures: the NPC bundle, then the monsters, then the girl whose full picture
// has that name. An empty name hides the object (false); a shown object without a picture
// found keeps no texture.
bool ShowPicture(eng::Object* obj, const std::string& name);
// A picture of the NPC bundle alone.
void ShowNpc(eng::Object& obj, const std::string& name);
// A texture of the texture bundles ("Image/..." for the backgrounds).
void ShowBackground(eng::Object& obj, const std::string& path);

// The guide's next and skip buttons, bound anew (their lists cleared first).
void BindGuideButtons(ProcessButton& self, eng::Object& guide);
// The running tutorial has run out: the report, the held adventure finish, the reset.
void EndTutorial(ProcessButton& self);
// The step template's own time has run out.
void StepTemplateTimeUp(ProcessButton& self);

}  // namespace tutorialwidgets
