#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "game/ui/process_button_fwd.h"

namespace eng {
class Object;
}

// The girl road of the UI controller: the search screen's area items, the area-1 hunt
// counter and its regeneration clock.
class ProcessButtonGirlRoadPart {
 public:
  // The area item built last, and the item of area 1.
  eng::Handle<eng::Object> Searchitem, SearchItemGangnam;

  // Area 1's hunts: left today and the day's maximum (the table's base plus the VIP bonus).
  struct HuntCount {
    int64_t cur = 0;
    int64_t max = 0;
  };
  HuntCount GangnamHunts() const;

  // Refreshes area 1's counter, clock and finish button; nothing when its item is gone.
  void updateHuntingGangnam();
  // Once a second while running: area 1's clock; cancels itself once the search screen is gone.
  void UpdateHuntingPointRegenTime();
  // Area 1's finish button: finishes its hunts at once while any are left at the click.
  void OnClickHuntingCompleteAtOnce();

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Writes area 1's counter text and marks, and starts the clock while hunts are missing.
  void ShowGangnamCount(eng::Object& item);
  // The repeating "UpdateHuntingPointRegenTime" timer: started only when not running.
  void StartRegenClock();
  void StopRegenClock();
};
