#pragma once

#include <functional>
#include <string_view>

#include "game/net/request_kinds.h"

// What the client's services need of the UI controller above them. The client includes
// nothing of game/ui/: the controller fills these at set-up (`WireGameLayers`). Unset,
// each does nothing (the send says it did not).
struct ClientUiLinks {
  // Sends a request through the live UI controller; false when there is none.
  std::function<bool(Totalpacket_type type, std::string_view value1, std::string_view value2, bool sound)>
      sendtotalpacket;
  // Shows the live UI controller's box that asks for a restart to patch.
  std::function<void()> ShowPatchMessageBox;
};

ClientUiLinks& UiLinks();
