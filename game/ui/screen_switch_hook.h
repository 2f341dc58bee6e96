#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace ui {

// One screen switch as it starts: the state asked for, the last state as the switch leaves
// it (the store shown twice counts as the lobby), and the action value; `value` lives for
// the call only. States are the `UI_STATE` numbers.
struct ScreenSwitchEvent {
  int32_t state = 0;
  int32_t last = 0;
  std::string_view value;
};

// Called at every screen switch, nested ones included, in the order they start; empty
// unless an observer sets it. ResetGameStatics empties it.
inline std::function<void(const ScreenSwitchEvent&)> onScreenSwitch;

// Screen switches that got past their checks so far (a reply body's records are told apart
// by what they switched).
inline uint64_t screenSwitchesStarted = 0;

}  // namespace ui
