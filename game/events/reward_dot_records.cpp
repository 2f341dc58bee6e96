// The lobby event icon's dot record and the one that redraws the profile emblem.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/player_slots.h"
#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/events/game_manager_events_part.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/replies/record_screens.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/ui_text.h"

namespace {

using Int = PlayerSlotKinds::ST_characterdata_int;

}  // namespace

// Kind 53: the lobby profile's title emblem; the worn one, or the level class without one.
RecordResult GameManagerEventsPart::Record_UpdateCurrentEmblem(const DataRecord& record) {
  // Record data "1" asks for the emblem picture, anything else for the level class. Without a
  // controller, or without the emblem sprite in the lobby, nothing is drawn.
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(*ui).MainUIObj[0].get();
  auto* emblem = lobby != nullptr ? lobby->try_find<eng::ui::Sprite>("Profile/TitleEmblem") : nullptr;
  if (!replies::Require(record, emblem != nullptr, "the lobby's title emblem")) return {};
  const auto& content = PartOf<ProcessButtonContentPart>(*ui);
  // Two slots can hold an emblem number, and a value below 1 means none. The first one wins: 12
  // and 30 together show "Emblem12", 0 and 30 show "Emblem30".
  const int64_t worn = content.userintdata(Int::currentEmblem);
  const int64_t expiring = content.userintdata(Int::currentExpireEmblem);
  if (record.Data == "1") {
    emblem->set_atlas("uititleemblem");
    if (worn >= 1) {
      emblem->set_sprite_name("Emblem" + std::to_string(worn));
    } else if (expiring >= 1) {
      emblem->set_sprite_name("Emblem" + std::to_string(expiring));
    }
    return {};
  }
  // An emblem in either slot takes precedence, so the class picture must not overwrite it.
  if (worn >= 1 || expiring >= 1) return {};
  using L = GameDataManager::LVgradetable_;
  const int64_t level = content.userintdata(Int::lv);
  // Data rows start at 1. A row whose limits cannot be read is skipped and the search goes on; if
  // no row fits, the sprite keeps its current picture.
  for (int32_t row = 1; row <= 9; ++row) {
    const std::optional<int64_t> low = net::ReadInt64(GameDataManager::LVgradetable(row, L::minlevel));
    const std::optional<int64_t> high = net::ReadInt64(GameDataManager::LVgradetable(row, L::maxlevel));
    // The upper limit is exclusive: a row from 10 to 20 takes levels 10 to 19, and level 20 falls
    // to a row that starts there.
    if (low && high && *low <= level && *high > level) {
      emblem->set_sprite_name("Class" + std::string(GameDataManager::LVgradetable(row, L::grade)));
      break;
    }
  }
  return {};
}

// Kind 256: the lobby event icon's dot, on, or left to its once-a-day showing.
RecordResult GameManagerEventsPart::Record_NowrankingeventLobbyReddot(const DataRecord& record) {
  ProcessButton* ui = replies::Controller(record);
  if (ui == nullptr) return {};
  // The two flags are always written as opposites: "1" turns the steady dot on and the once-only
  // showing off, and any other data does the reverse.
  const bool on = record.Data == "1";
  LobbyMenuStateOf(*ui).LobbyEventIconReddot = on;
  PartOf<ProcessButtonCorePart>(*ui).LobbyEventReddotOnce = !on;
  return {};
}
