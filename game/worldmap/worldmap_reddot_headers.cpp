/*
 * On a successful reply, replaces the player's legend event list with the entries of field 3, then
 * refreshes the world map's red points.
 */
#include <string>

#include "game/data/playerinfo.h"
#include "game/data/text_fields.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_access.h"
#include "game/worldmap/game_manager_worldmap_header_part.h"
#include "game/worldmap/world_map_red_point_queries.h"

void GameManagerWorldmapHeaderPart::Header_GetAllWorldMapForRedPoint(const ReplyHeader& header) {
  if (!header.success) return;
  auto& events = Player(ControllerOf(*this)).LegendEventData;
  // Cleared first, so repeated replies do not pile up entries.
  events.clear();
  for (std::string& entry : net::SplitCopy(header.field(3), '$')) events.push_back(std::move(entry));
  if (ProcessButton* ui = LiveProcessButton()) updateWorldMapRedPointOf(*ui);
}
