// The legend dungeons' world-map dot: lit while any dungeon open for registration, joined
// neither by the player nor through its twin, has its ticket in the player's hands.
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/data/text_fields.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/worldmap/process_button_world_map_red_point_part.h"
#include "game/worldmap/world_map_time.h"

namespace {

using RP = ProcessButtonRedPointPart::redpointtype_;
using Kind = GameDataManager::LegendlDungeonType;
using Event = GameDataManager::LegendDungeonEvent;
using User = playerinfo::LegendDungeonUserData;

// The ticket the dot asks for, by kind 1 to 9: the menu tiles' tickets, so a training twin
// asks for its base kind's ticket. 0: none.
constexpr int32_t kTicket[] = {0, 147, 148, 149, 152, 150, 0, 147, 148, 149};

bool Joined(const playerinfo& player, int32_t kind) {
  const auto found = player.LegendAllUserData.find(static_cast<Kind>(kind));
  return found != player.LegendAllUserData.end() && net::FieldAt(found->second, Idx(User::IsJoin), '#') == "1";
}

}  // namespace

void ProcessButtonWorldMapRedPointPart::CheckLegendDungeonState() {
  if (!legendDungeonState) legendDungeonState.emplace();
}

void ProcessButtonWorldMapRedPointPart::CheckLegendDungeonRedPoint() {
  ProcessButton& ui = ControllerOf(*this);
  auto& dots = PartOf<ProcessButtonRedPointPart>(ui);
  CheckLegendDungeonState();
  const playerinfo* game = Player();
  if (game == nullptr) return;
  const playerinfo& player = *game;
  if (player.LegendEventData.empty()) return dots.SetRedPointInfo(RP::LegendlDungeon, false);
  const int64_t now = worldmap::ServerNow();
  bool ticket = false;
  auto entry = player.LegendEventData.begin();
  // The list is indexed by kind: position 0 belongs to no dungeon.
  for (int32_t kind = 1; kind <= 9; ++kind) {
    if (std::next(entry) == player.LegendEventData.end()) break;
    const std::string& event = *++entry;
    if (event.empty()) continue;
    const auto field = [&event](Event f) { return net::FieldAt(event, Idx(f), '*'); };
    if (field(Event::OnOff) == "0") continue;
    if (player.LegendAllUserData.empty()) break;
    const std::optional<int64_t> start = devicetime::AtHourMinute(field(Event::WaitDate), field(Event::WaitStartTime));
    const std::optional<int64_t> end = devicetime::AtHourMinute(field(Event::WaitDate), field(Event::WaitEndTime));
    if (!start || !end) {
      eng::log_warning("legend dungeon {}: registration window \"{}\" cannot be read", kind, event);
      continue;
    }
    if (!(*start <= now && now < *end)) continue;
    (*legendDungeonState)[static_cast<size_t>(kind - 1)] = 1;
    if (Joined(player, kind)) continue;
    const int32_t twin = kind <= 3 ? kind + 6 : kind >= 7 ? kind - 6 : 0;
    if (twin != 0 && Joined(player, twin)) continue;
    // Every kind is looked at: the first open one must not hide a later one the player
    // could still join.
    ticket = ticket || (kTicket[kind] != 0 && PartOf<ProcessButtonContentPart>(ui).getintdatacountbygoodstype(
                                                  std::to_string(kTicket[kind])) >= 1);
  }
  if (!ticket) return dots.SetRedPointInfo(RP::LegendlDungeon, false);
  for (RP kind : {RP::LegendlDungeon, RP::worldMap, RP::DailySchedule}) dots.SetRedPointInfo(kind, true);
}
