#pragma once

#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonWorldMapScreenPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonWorldMapScreenPart> = true;

// The world map screen on the UI controller: its build, its close and its count-downs.
class ProcessButtonWorldMapScreenPart {
 public:
  eng::Object* Build_WorldMap(std::string actionvalue);

  // The world map's count-down targets, "yyyy-MM-dd": the legend dungeon's opening, the next
  // (or current) one-punch and server dirty-fight contest days, the server dirty fight's
  // first opening and the server dimension event's next opening or end.
  // The mystery dungeon's cover clock has its target but no build that starts it.
  std::string LegendDungeonOpenRemainTime, onePunchTotalOpenRemainTime, dirtyFightTotalOpenRemainTime,
      DirtyFightTotalOpenRemainTime, serverDimentionOpenRemainTime, MysteryDungeonOpenRemainTime;

  // Stores the map's scroll position for the account, then goes to the lobby with the click
  // sound; bound by name to the map's close button.
  void CloseWorldMap();
  // The world map's repeating 1 s timers. Each cancels itself once the map is gone; the
  // count-downs also once their target date has passed (or cannot be read).
  void UpdateWorldMapTime();
  void UpdateLegendDungeonOpenTime_WillOpen();
  void UpdateOnePunchTotalOpenTime();
  void UpdateOnePunchTotalOpenTime_WillOpen();
  void UpdateDirtyFightTotalOpenTime();
  void UpdateDirtyFightTotalOpenTime_WillOpen();
  void UpdateServerDimentionOpenTime();
  void UpdateServerDimentionOpenTime_WillOpen();
  void UpdateMysteryDungeonOpenTime_WillOpen();
};
