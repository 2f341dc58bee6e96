#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonWorldMapRedPointPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonWorldMapRedPointPart> = true;

// The world map's red points on the UI controller. Sources that only ask for them use
// world_map_red_point_queries.h.
class ProcessButtonWorldMapRedPointPart {
 public:
  // Asks for the red points the world map shows: the inquiry's, the map's and the market's.
  void GetWorldMapForRedPoint();
  // Recomputes the world map's flags in the red-point part (made when absent), asks for the
  // guild dungeon's, shows the map's own dots while it is open and redraws every badge.
  void updateWorldMapRedPoint();
  // The legend dungeons' part of it (flag 20): a dungeon whose registration window is open,
  // that the player has not joined, nor its twin, and whose ticket the player holds.
  void CheckLegendDungeonRedPoint();
  // Makes `legendDungeonState` (all 0) when it does not exist yet.
  void CheckLegendDungeonState();
  // Per legend dungeon kind 1 to 9: 1 once its registration window was seen open.
  std::optional<std::array<int32_t, 9>> legendDungeonState;
  // The same as `GetWorldMapForRedPoint`.
  void CheckWorldMapRedPoint();
  // Flag 35 from the player's hall-of-fame text: a vote left in field 1 or 2.
  void UpdateHallOfFameRedPoint();
  // Sends the mail red-point request.
  void GetPostboxRedPoint();
};
