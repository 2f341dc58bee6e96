/*
 * Turns the hall-of-fame list text into the two maps from which the king and legend pages draw.
 * The parser works on the maps it is given, and the game controller's method passes it those of
 * the live UI controller. The category is cut off each record, so field 0 of a stored record is
 * the holder's name.
 */
#include "game/pvp/hall_of_fame_list.h"

#include <vector>

#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/game_manager_pvp_part.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_access.h"

namespace halloffame {

// For example "18#a@18#b@3#c" gives legends "1" = "a" and "2" = "b", and kings "3" = "c".
void UpdateList(std::map<std::string, std::string>& kings, std::map<std::string, std::string>& legends,
                std::string_view list) {
  // The count restarts with each call, so a new list overwrites the legends from "1" on; a shorter
  // list leaves the later keys with their old records.
  int32_t legend = 1;
  for (std::string_view entry : net::SplitView(list, '@')) {
    if (entry.empty()) continue;
    const size_t cut = entry.find('#');
    if (cut == std::string_view::npos || cut == 0) continue;
    const std::string_view category = entry.substr(0, cut);
    std::string record(entry.substr(cut + 1));
    if (category == "18") {
      legends[std::to_string(legend++)] = std::move(record);
    } else {
      kings[std::string(category)] = std::move(record);
    }
  }
}

}  // namespace halloffame

void GameManagerPvpPart::UpdateHallOfFameList(std::string_view list) {
  if (ProcessButton* ui = LiveProcessButton()) {
    PvpState& pvp = PvpStateOf(*ui);
    halloffame::UpdateList(pvp.hallofFameList, pvp.hallofFameLegendList, list);
  }
}
