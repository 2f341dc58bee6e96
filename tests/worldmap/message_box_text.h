#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"

namespace worldmap_test {

// "TITLE / TEXT" of the open message box, which is then destroyed; empty when none is open.
inline std::string TakeMessageBox(ProcessButton& ui) {
  eng::Object* box = PartOf<ProcessButtonScreensPart>(ui).messageBoxpopup.get();
  if (box == nullptr) return "";
  const std::string text =
      box->find<eng::ui::Label>("ResultMessage")->text() + " / " + box->find<eng::ui::Label>("Message2")->text();
  box->destroy();
  return text;
}

}  // namespace worldmap_test
