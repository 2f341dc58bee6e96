#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "game/net/request_kinds.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_core_part.h"

// One state of the screen switch: the build of the feature that owns the state and the
// shared endings the state uses, run in this order after the tear-down.
struct UIStateCase {
  // Builds the state's screen and returns the object its back-key path is looked up under
  // (null when the build opened nothing, as every seam does).
  using Build = eng::Object* (*)(ProcessButton& ui, std::string actionvalue);

  ProcessButtonCorePart::UI_STATE state;
  // None: the switch only tears down and records the state.
  Build build = nullptr;
  // The close button under the built screen that the back key clicks; empty for none.
  std::string_view backKey;
  // One request of this sub-kind with empty values, sent after the build; `None` for none.
  Totalpacket_type request = Totalpacket_type::None;
  // A one-time request of the lobby that entering this state asks for again on the next
  // lobby build (the flag is cleared before the build).
  bool ProcessButtonCorePart::*lobbyRecheck = nullptr;
};

namespace ui {

// What a case table's rows are written with: `Case(state, &Run<&Part::Build_state>, ...)`.
namespace state_rows {

template <class Part>
Part OwnerOf(eng::Object* (Part::*)(std::string));

// Calls a part's build on that part itself: through the controller, g++ 12 at -O2 sees the
// base-class member pointer as type punning.
template <auto Method>
eng::Object* Run(ProcessButton& ui, std::string actionvalue) {
  using Part = decltype(OwnerOf(Method));
  Part& part = PartOf<Part>(ui);
  return (part.*Method)(std::move(actionvalue));
}

constexpr UIStateCase Case(ProcessButtonCorePart::UI_STATE state, UIStateCase::Build build,
                           std::string_view backKey = {}, Totalpacket_type request = Totalpacket_type::None,
                           bool ProcessButtonCorePart::*lobbyRecheck = nullptr) {
  return UIStateCase{state, build, backKey, request, lobbyRecheck};
}

}  // namespace state_rows

// Every state from 1 to the last, each once, in state order: the shared cases and those the
// features register.
std::span<const UIStateCase> UIStateCases();
// The case of a state; null outside 1 to the last state.
const UIStateCase* FindUIStateCase(ProcessButtonCorePart::UI_STATE state);

// The UI root's children that the game stage builds hidden for the introduction and the
// album's girl lists (states 8, 11 and 12).
inline constexpr const char* kStagePanels[] = {"IntroD", "NormalGirlList", "SpecialGirlList", "FaceGram"};

// False for a state whose screen is not built yet (it would open nothing): the switch then
// leaves the shown screen as it is. ScreensNotBuilt lists them.
bool ScreenBuilt(ProcessButtonCorePart::UI_STATE state);
std::span<const ProcessButtonCorePart::UI_STATE> ScreensNotBuilt();

}  // namespace ui
