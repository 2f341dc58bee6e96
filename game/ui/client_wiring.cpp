/*
 * Points the client's link hooks at the UI controller, one for sending a request and one for the
 * patch message box. The controller is looked up at each call, so the links can be filled before
 * one exists.
 */
#include "game/ui/client_wiring.h"

#include <string>

#include "game/client/ui_links.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"

void WireClientLinks() {
  ClientUiLinks& links = UiLinks();
  links.sendtotalpacket = [](Totalpacket_type type, std::string_view value1, std::string_view value2, bool sound) {
    ProcessButton* ui = LiveProcessButton();
    // False tells the caller that nothing was sent.
    if (ui == nullptr) return false;
    PartOf<ProcessButtonRequestPart>(*ui).sendtotalpacket(type, std::string(value1), std::string(value2), sound);
    return true;
  };
  links.ShowPatchMessageBox = [] {
    if (ProcessButton* ui = LiveProcessButton()) PartOf<ProcessButtonMessagePart>(*ui).ShowPatchMessageBox();
  };
}
