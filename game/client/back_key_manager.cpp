#include "game/client/back_key_manager.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/core/lookup_miss.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/client/singleton.h"

namespace {

constexpr const char* kHandlerName = "BackKeyManager";

// Before the game stage's controllers install their calls (the title stage): no controller,
// so a press does nothing, and no battle field is open.
BackKeyManager::GameStage UnwiredStage() {
  BackKeyManager::GameStage s;
  s.offauto = [] {};
  s.enableBackKey = []() -> std::optional<bool> { return std::nullopt; };
  s.battleFieldOpen = [] { return false; };
  return s;
}

BackKeyManager::GameStage& StageSlot() {
  static BackKeyManager::GameStage stage = UnwiredStage();
  return stage;
}

// A popup's own close, by the names its templates give it, in the order they are tried.
constexpr std::string_view kCloseNames[] = {"Close", "Back", "BtnBack", "close", "PanelBack", "BtnClose", "No"};

eng::Object* CloseOf(eng::Object& popup) {
  for (std::string_view name : kCloseNames) {
    eng::Object* close = eng::probe(popup, name);
    if (close == nullptr || !close->active_in_hierarchy()) continue;
    const eng::ui::Button* button = close->get<eng::ui::Button>();
    if (button != nullptr && button->enabled()) return close;
  }
  return nullptr;
}

// Screens and popups are the children of the UI root's "base"; null when the button is
// not under one.
eng::Object* UiBase(eng::Object& button) {
  eng::Object* top = &button;
  while (top->parent() != nullptr) top = top->parent();
  return top == &button ? nullptr : top->try_find("base");
}

std::vector<eng::Handle<eng::Object>> ShownUnder(eng::Object* base) {
  std::vector<eng::Handle<eng::Object>> shown;
  if (base == nullptr) return shown;
  for (std::size_t i = 0; i < base->child_count(); ++i) {
    eng::Object* child = base->child(i);
    if (child != nullptr && child->alive() && child->active_self()) shown.emplace_back(child);
  }
  return shown;
}

bool Holds(const eng::Object& root, const eng::Object& button) {
  for (const eng::Object* o = &button; o != nullptr; o = o->parent()) {
    if (o == &root) return true;
  }
  return false;
}

// The screen a button belongs to: its ancestor right under the UI base, else its topmost one.
const eng::Object& ScreenOf(const eng::Object& button) {
  const eng::Object* o = &button;
  while (o->parent() != nullptr && o->parent()->name() != "base") o = o->parent();
  return *o;
}

// Drops registration `i` with what was shown when it was made: the two lists stay in step.
void Forget(std::size_t i) {
  const auto at = static_cast<std::ptrdiff_t>(i);
  BackKeyManager::BackKeyActions.erase(BackKeyManager::BackKeyActions.begin() + at);
  BackKeyManager::ShownAtRegistration.erase(BackKeyManager::ShownAtRegistration.begin() + at);
}

struct Popup {
  eng::Object* root = nullptr;
  eng::Object* close = nullptr;
};

// A popup opened after the button was registered, without a button of its own, would outlive
// the close of the screen under it; the key closes the topmost such popup first. `before`
// holds what was shown when the button was registered.
Popup PopupOver(eng::Object& button, const std::vector<eng::Handle<eng::Object>>& before) {
  eng::Object* base = UiBase(button);
  if (base == nullptr) return {};
  for (std::size_t i = base->child_count(); i > 0; --i) {
    eng::Object* popup = base->child(i - 1);
    if (popup == nullptr || !popup->alive() || !popup->active_self() || Holds(*popup, button)) continue;
    const eng::Handle<eng::Object> h = popup;
    if (std::find(before.begin(), before.end(), h) != before.end()) continue;
    if (eng::Object* close = CloseOf(*popup)) return {popup, close};
  }
  return {};
}

// By its own close, so what the close also does is done; a close that nothing was bound to
// yet (its filling reply has not come) would keep the popup forever, so it goes at once.
void Close(const Popup& popup) {
  const eng::ui::Button* button = popup.close->get<eng::ui::Button>();
  if (button != nullptr && button->on_click().empty()) {
    popup.root->destroy();
    return;
  }
  eng::world().input().tap(*popup.close);
}

}  // namespace

BackKeyManager::GameStage& BackKeyManager::Stage() { return StageSlot(); }

void BackKeyManager::ResetStage() { StageSlot() = UnwiredStage(); }

void BackKeyManager::ResetForTesting() {
  BackKeyActions.clear();
  ShownAtRegistration.clear();
  BackKeyCBAction = nullptr;
  IsInit = false;
  ResetStage();
}

void BackKeyManager::Init() {
  if (IsInit) return;
  eng::Object& handler = ManagerObject(kHandlerName);
  if (handler.get<BackKeyManager>() == nullptr) handler.add<BackKeyManager>();
  IsInit = true;
}

void BackKeyManager::SetBackKeyAction(eng::Object* action) {
  Init();
  if (action == nullptr) {
    BackKeyActions.clear();
    ShownAtRegistration.clear();
    return;
  }
  const eng::Handle<eng::Object> h = action;
  for (std::size_t i = BackKeyActions.size(); i > 0; --i) {
    const eng::Handle<eng::Object>& e = BackKeyActions[i - 1];
    if (e.alive() && e != h) continue;
    Forget(i - 1);
  }
  if (BackKeyActions.size() >= kMaxRegistrations) Forget(0);
  BackKeyActions.push_back(h);
  ShownAtRegistration.push_back(ShownUnder(UiBase(*action)));
}

std::optional<std::size_t> BackKeyManager::ReachedRegistration(bool& held) {
  held = false;
  for (std::size_t i = BackKeyActions.size(); i > 0; --i) {
    eng::Object* button = BackKeyActions[i - 1].get();
    if (button == nullptr) {
      Forget(i - 1);
      continue;
    }
    if (!ScreenOf(*button).active_in_hierarchy()) continue;
    const eng::ui::Button* widget = button->get<eng::ui::Button>();
    const bool disabled = widget != nullptr && !widget->enabled();
    // A hidden button that could still act belongs to a closed panel of the screen, not to a
    // close its screen holds back.
    if (!disabled && !button->active_in_hierarchy()) continue;
    held = disabled;
    return i - 1;
  }
  return std::nullopt;
}

eng::Object* BackKeyManager::CurrentBackKeyAction() {
  while (!BackKeyActions.empty()) {
    if (eng::Object* top = BackKeyActions.back().get()) return top;
    BackKeyActions.pop_back();
    ShownAtRegistration.pop_back();
  }
  return nullptr;
}

void BackKeyManager::SetBackKeyCBAction(std::function<void()> action) {
  Init();
  BackKeyCBAction = std::move(action);
}

void BackKeyManager::on_update() {
  if (!world().input().back_pressed()) return;
  GameStage& stage = Stage();
  const std::optional<bool> enabled = stage.enableBackKey ? stage.enableBackKey() : std::nullopt;
  // No game-stage controller yet (the title stage): the key does nothing at all.
  if (!enabled.has_value()) return;
  if (stage.offauto) stage.offauto();

  bool held = false;
  const std::optional<std::size_t> at = ReachedRegistration(held);
  const bool fieldOpen = stage.battleFieldOpen && stage.battleFieldOpen();
  if (at.has_value() && !held && *enabled && !fieldOpen) {
    eng::Object& button = *BackKeyActions[*at].get();
    // The screen's button stays registered while a popup over it closes.
    if (const Popup popup = PopupOver(button, ShownAtRegistration[*at]); popup.root != nullptr) {
      Close(popup);
      return;
    }
    Forget(*at);
    world().input().tap(button);
    return;
  }
  if (BackKeyCBAction) {
    // Taken first: the callback may register the next one.
    std::function<void()> callback = std::move(BackKeyCBAction);
    BackKeyCBAction = nullptr;
    callback();
  }
}
