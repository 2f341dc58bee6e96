#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/ui/process_button_core_part.h"

class playerinfo;

// Small steps that the menu screens' builds share: null-safe looks-ups with the logging
// find (a template that drifts from its screen fails tests), and the lobby's bottom bar.
namespace menus {

// Puts a position tween's enabled flag to `play` (the screen's slide-in).
void EnableSlideIn(eng::Object* screen, bool play);

// One main UI root by `eMainUI`.
eng::Object* MainRoot(ProcessButton& ui, ProcessButtonCorePart::eMainUI root);
// Shows the lobby root with only its bottom bar among lobby entries 0 to 17 (18 and 19 stay
// as they are) and hides the lobby's ranking-event banner.
void ShowBottomBarOnly(ProcessButton& ui);

// The state a close button returns to: the decimal state in `actionvalue`, or `fallback`
// when it is empty or no number (the latter with a warning).
ProcessButtonCorePart::UI_STATE ReturnState(const std::string& actionvalue, ProcessButtonCorePart::UI_STATE fallback);

// The game controller's player state, or null (with a warning naming `what`) without one.
playerinfo* Player(std::string_view what);
// A player number slot as a 32-bit number: values outside the range give `fallback`.
int32_t Int32Or(int64_t value, int32_t fallback);

}  // namespace menus
