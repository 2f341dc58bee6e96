#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "game/net/process_button_net_part.h"

// The click binding of the UI controller as the top bar and profile use it.
// Seams: each body only writes a debug line naming itself until the UI controller is built.
class ProcessButtonUiHeaderPart {
 public:
  // Appends a call of the controller's handler `method` to the button's click list.
  void AddOnClickEvent(eng::Object* button, std::string_view method);
  void AddOnClickEvent(eng::Object* button, std::string_view method, ProcessButtonNetPart::UI_STATE state);
};
