// The count input of the skill return popup: each change of the typed text goes through the
// same count rules as the label the popup shows.
#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/girls/process_button_girl_state_part.h"
#include "game/ui/process_button_access.h"

namespace {

constexpr const char* kInput = "Input/Input";
constexpr const char* kCount = "Input/Input/Label";

}  // namespace

void ProcessButtonGirlStatePart::BindReturnCountInput() {
  eng::Object* popup = returnPopup.get();
  auto* input = popup != nullptr ? popup->try_find<eng::ui::InputField>(kInput) : nullptr;
  if (input == nullptr) return;
  input->set_value("1");
  input->on_change().replace(eng::ui::callback_entry(input, [] {
    if (auto* live = LivePart<ProcessButtonGirlStatePart>()) live->OnReturnInputChanged();
  }));
}

void ProcessButtonGirlStatePart::OnReturnInputChanged() {
  eng::Object* popup = returnPopup.get();
  auto* input = popup != nullptr ? popup->try_find<eng::ui::InputField>(kInput) : nullptr;
  auto* label = popup != nullptr ? popup->try_find<eng::ui::Label>(kCount) : nullptr;
  if (input == nullptr || label == nullptr) return;
  label->set_text(input->value());
  OnReturnCountChanged();
  // The field keeps what the label shows, so the next key adds to the count, not to the
  // letters it dropped; the rewrite runs this once more and finds nothing to change.
  if (label->text() != input->value()) input->set_value(label->text());
}
