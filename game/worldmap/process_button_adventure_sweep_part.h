#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonAdventureSweepPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonAdventureSweepPart> = true;

// The stage book's sweeps and their bulk selection on the UI controller.
class ProcessButtonAdventureSweepPart {
 public:
  std::vector<eng::Handle<eng::Object>> AdventureItemObjList;
  // The Yes of the sweep-all and collect-all questions (adventure_selection.cpp): the stages
  // ticked in the stage book (`AllClearAdventure`, from the settings store when it is
  // empty), all cleared, are sent by one request; a stage not cleared yet refuses and sends
  // nothing.
  void OnClickSweepAllAdventure();
  void OnClickGetPieceAllSelectAdventure();
  // The stage book's tick box (adventure_sweeps.cpp): ticks a cleared stage onto the end of
  // the selection or unticks it, renumbering the ticks after it; the selection is stored
  // after every change. `resetAdventureCheck` empties it.
  void setAdventureCheck(eng::ui::ObjectRef obj, int32_t index);
  void resetAdventureCheck();
  // A stage's sweep button: asks before sweeping a cleared stage.
  void OnClickSweepAdventure(eng::ui::ObjectRef obj, int32_t adventureIndex);
  // The one sweep result popup, and the timed reveal of its row `number` (0.1 s apart).
  eng::Handle<eng::Object> SweepResultObj;
  eng::Routine delaysetactiveAdventure(eng::Handle<eng::Object> bar, eng::Handle<eng::Object> obj, bool flag,
                                       int32_t number, int32_t count);
  // The bulk selection, stage indexes each followed by '#'.
  std::string AllClearAdventure;

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
