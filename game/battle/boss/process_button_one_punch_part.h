#pragma once

#include <cstdint>

#include "engine/ui/object_ref.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

class ProcessButtonOnePunchPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonOnePunchPart> = true;

// The one-punch selection screen's buttons on the controller. The chosen girl is kept in
// the one-punch ranking part's `onePunchGirlCurrentIndex` and `onePunchGirlIndex`, which the screen
// switch clears on each visit.
class ProcessButtonOnePunchPart {
 public:
  static void BindHandlers(eng::ui::Handlers<ProcessButton>& t);

  // A girl tile of `grid`: list position `index` with her list entry (`power`,
  // `uniqueIndex`) becomes the chosen girl and fills the portrait.
  void SelectedOnePunchGirl(eng::ui::ObjectRef grid, int32_t index, int64_t power, int32_t uniqueIndex);
  // Sends the start of the chosen girl, or says none is chosen.
  void StartOnePunch();
  // The rule popup, closed by its "Back" (and the back key).
  void OnClickOnePunchRule();
};
