#pragma once

#include <cstdint>
#include <string>

#include <functional>

#include "engine/core/handle.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_confirm_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonGirlRoadPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlRoadPart> = true;

// The girl road of the UI controller: the search screen's area items, the area-1 hunt
// counter and its regeneration clock, the found girls' call result and the take-alls.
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

  // The call popup with a try's result: `success` "1" won; `choiceindex` the found girl's
  // slot (1 to 4); `ment` the girl's line as the server sent it. Kept on the controller
  // beside the popup it opens.
  void showCallgirl(std::string success, int32_t girlid, int32_t choiceindex, std::string ment);
  // Closes the try result: the voice stops and, after 0.2 s, the found girls come back.
  void click_callgirl_tolobby();
  // The girl inventory's take-all button: refuses while the girl slots are full or free
  // girlfriend counts remain, else asks.
  void OnClickGetAllInventoryGirl();
  // A found girl of the inventory made a girlfriend: grade 7 asks first, the others go at once.
  void OnClickFireGirl(eng::ui::ObjectRef obj, ProcessButtonConfirmPart::eAskType asktype, std::string param);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);

  // Writes area 1's counter text and marks, and starts the clock while hunts are missing.
  void ShowGangnamCount(eng::Object& item);
  // The repeating "UpdateHuntingPointRegenTime" timer: started only when not running.
  void StartRegenClock();
  void StopRegenClock();
  // Runs `call` once after `seconds` of game time on the controller's timer `name`.
  void After(std::string name, float seconds, std::function<void()> call);
};
