// The reply headers of the nickname choice and of the daily reward.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/controls.h"
#include "game/client/ui_manager.h"
#include "game/lobby/game_manager_lobby_header_part.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "game/ui/ui_text.h"

void GameManagerLobbyHeaderPart::Header_PT_GET_SET_NICK_UNIQUE(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  if (ui == nullptr) return;
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(*ui).changenicknameobj.get();
  if (!header.success) {
    // The name is taken: the popup says so in red and stays.
    if (popup != nullptr) ui::SetLabelAt(popup, "Input/title", "[FF0000]" + ui::Text("GM_USE_NICK"));
    return;
  }
  if (popup != nullptr) popup->destroy();
  // The lobby needs the stage's UI; a controller without it only closes the popup.
  if (!UIManager::instance.alive()) return;
  PartOf<ProcessButtonSwitchPart>(*ui).ChangeUI(ProcessButtonCorePart::UI_STATE::lobby, "");
  PartOf<ProcessButtonHelpersPart>(*ui).StartImageTutorial();
}

void GameManagerLobbyHeaderPart::Header_PT_GET_SET_NICK_UNIQUE_AUTO(const ReplyHeader& header) {
  ProcessButton* ui = LiveProcessButton();
  eng::Object* popup = ui != nullptr ? PartOf<ProcessButtonScreensPart>(*ui).changenicknameobj.get() : nullptr;
  if (auto* input = popup != nullptr ? popup->find<eng::ui::InputField>("Input") : nullptr) {
    input->set_value(header.field(2));
  }
}

