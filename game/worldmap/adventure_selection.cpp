// The stages ticked in the adventure stage book, swept or collected all at once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/settings_store.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/lobby/menu_screen_kit.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_message_part.h"
#include "game/ui/process_button_request_part.h"
#include "game/worldmap/process_button_adventure_sweep_part.h"

namespace {

// The selection as the stage book stores it: stage indexes, each followed by '#'.
std::string StoredSelection() {
  if (GamePlatform::settings == nullptr) return {};
  return GamePlatform::settings->get_text(FileManager::ServerID + "_" + FileManager::id + "_AllClearAdventure");
}

// Every stage of the selection is below the stage limit, that is cleared. What follows the
// last '#' is no entry; an entry that is no stage number (a damaged stored text) clears
// nothing.
bool AllCleared(std::string_view selection, int64_t limit) {
  std::vector<std::string_view> entries = net::SplitView(selection, '#');
  entries.pop_back();
  for (std::string_view entry : entries) {
    const std::optional<int64_t> stage = net::ReadInt64(entry);
    if (!stage) {
      eng::log_warning("adventure selection: \"{}\" is no stage; nothing is sent", entry);
      return false;
    }
    if (*stage >= limit) return false;
  }
  return true;
}

void SendCheckedStages(ProcessButtonAdventureSweepPart& world, Totalpacket_type type) {
  ProcessButton& ui = ControllerOf(world);
  const playerinfo* player = menus::Player("the adventure selection");
  if (player == nullptr) return;
  if (world.AllClearAdventure.empty()) world.AllClearAdventure = StoredSelection();
  if (!AllCleared(world.AllClearAdventure, player->Data_int[playerinfo::ST_characterdata_int::adventurelimitstage])) {
    return PartOf<ProcessButtonMessagePart>(ui).MessageBox_TextKey(false, "", "PB_TEXT_FAILED",
                                                                   "PB_TEXT_CLEAREDSTAGEONLY", "main");
  }
  PartOf<ProcessButtonRequestPart>(ui).sendtotalpacket(type, world.AllClearAdventure, "", false);
}

}  // namespace

void ProcessButtonAdventureSweepPart::OnClickSweepAllAdventure() {
  SendCheckedStages(*this, Totalpacket_type::AllSweepAdventure);
}

void ProcessButtonAdventureSweepPart::OnClickGetPieceAllSelectAdventure() {
  SendCheckedStages(*this, Totalpacket_type::GetPieceSelectAdventure);
}
