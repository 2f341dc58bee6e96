#pragma once

#include <cstdint>
#include <string>

#include "game/girls/girls_state.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_part_trait.h"

namespace eng {
class Object;
}

class ProcessButtonGirlsPart;
template <>
inline constexpr bool kIsProcessButtonPart<ProcessButtonGirlsPart> = true;

// The girl cards part of the UI controller: the girl detail's opening and its screen; the
// working data of girl search, dates and the girl state screen is its `GirlsState`.
class ProcessButtonGirlsPart : public GirlsState {
 public:
  // Seams.
  // Opens the girl detail screen for a girl (and costume), returning to `back`; bound by name.
  void ClickGirlDetail(int32_t girlId, int32_t costumeId, ProcessButtonCorePart::UI_STATE back, std::string direction,
                       std::string actionValue);

  // The girl detail screen (the screen switch calls it by state).
  eng::Object* Build_girldetail(std::string actionvalue);

  static void BindHandlers(eng::ui::Handlers<ProcessButton>& table);
};
