#pragma once

// Every kind of waiting popup as its table row writes it: the text, the seconds, the
// screen whose tutorial markers are refreshed, the template, and the code that runs when
// the wait is over. Each feature writes the rows of its own kinds in its folder
// (<feature>_wait_kinds.cpp); waiting_popup.cpp gathers the groups and walks a kind's row.

#include <optional>
#include <span>
#include <string>

#include "game/ui/process_button_access.h"
#include "game/ui/kind_tables.h"
#include "game/ui/process_button_waiting_part.h"
#include "game/ui/ui_state.h"

namespace eng {
class Object;
}

namespace waitkinds {

using Wait = ProcessButtonWaitingPart::eWaitingType;
using UI = UI_STATE;

// One kind's row. A kind without `end` only covers a request its caller has already sent.
struct WaitRule {
  Wait kind;
  // The text key of "Name"; `textOf` instead for a kind that chooses its text when it opens.
  const char* text = nullptr;
  std::string (*textOf)(const std::string& param) = nullptr;
  float seconds = 0;
  // A duration that depends on the player's state, from the row's seconds.
  float (*secondsOf)(float seconds) = nullptr;
  std::optional<UI> tutorial{};
  // The popup's template; null: "PopUP/WaitingWindow".
  const char* window = nullptr;
  void (*end)(ProcessButton& ui, const std::string& param) = nullptr;
};

// Rows strictly in kind order, so that no kind has two.
constexpr bool InKindOrder(std::span<const WaitRule> rows) { return kinds::InKindOrder(rows); }

// The kind's row; null for a value without one.
const WaitRule* WaitRuleOf(Wait kind);

// The game's own group (ui_wait_kinds.cpp). Each feature that owns kinds writes its group in
// <feature>_wait_kinds.cpp and registers it (`FeatureRegistry::waitKinds`); each group is in
// kind order.
std::span<const WaitRule> UiWaitKinds();

// Field `index` of a ','-separated parameter; empty past the last.
std::string Field(const std::string& param, int index);
// Plays the object's tween forward from its start, or back; nothing without one.
void PlayTween(eng::Object* obj, bool forward);

}  // namespace waitkinds
