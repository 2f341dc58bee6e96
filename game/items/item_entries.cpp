// The states that enter the item contents: the illustration and title inventories over the
// lobby's bottom bar.
#include <string>

#include "engine/core/object.h"
#include "game/data/text_fields.h"
#include "game/items/game_manager_inventory_part.h"
#include "game/items/process_button_item_screens_part.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_popup_part.h"

namespace {

using Menu = ProcessButtonCorePart::eLobbyMenu;
using Root = ProcessButtonCorePart::eMainUI;

using ui::SetActive;

// The inventory window of `kind` with the lobby's bottom bar alone under it; the lobby's
// banner (entry 18) and power display (entry 19) stay as they are.
void OpenInventoryOverLobby(ProcessButton& self, int32_t kind) {
  SetActive(PartOf<ProcessButtonCorePart>(self).MainUIObj[static_cast<std::size_t>(Root::lobby)].get(), true);
  for (std::size_t i = 0; i <= 17; ++i) {
    SetActive(PartOf<ProcessButtonCorePart>(self).LobbymenuObj[i].get(), i == static_cast<std::size_t>(Menu::LobbyBottom));
  }
  SetActive(PartOf<ProcessButtonCorePart>(self).LobbyrankingeventBanner.get(), false);
  SetActive(PartOf<ProcessButtonCorePart>(self).MainUIObj[static_cast<std::size_t>(Root::property)].get(), true);
  if (GameManagerInventoryPart* game = LivePart<GameManagerInventoryPart>()) game->UpdateInvenitem(kind, 0);
}

}  // namespace

eng::Object* ProcessButtonItemScreensPart::Build_illustration(std::string /*actionvalue*/) {
  OpenInventoryOverLobby(ControllerOf(*this), 4);
  return nullptr;
}

eng::Object* ProcessButtonItemScreensPart::Build_Title(std::string /*actionvalue*/) {
  OpenInventoryOverLobby(ControllerOf(*this), 5);
  return nullptr;
}
