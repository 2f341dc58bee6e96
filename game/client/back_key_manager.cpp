#include "game/client/back_key_manager.h"

#include <utility>

#include "engine/core/world.h"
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

}  // namespace

BackKeyManager::GameStage& BackKeyManager::Stage() { return StageSlot(); }

void BackKeyManager::ResetStage() { StageSlot() = UnwiredStage(); }

void BackKeyManager::ResetForTesting() {
  BackKeyActions.clear();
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
    return;
  }
  const eng::Handle<eng::Object> h = action;
  std::erase_if(BackKeyActions, [&h](const eng::Handle<eng::Object>& e) { return !e.alive() || e == h; });
  if (BackKeyActions.size() >= kMaxRegistrations) BackKeyActions.erase(BackKeyActions.begin());
  BackKeyActions.push_back(h);
}

eng::Object* BackKeyManager::CurrentBackKeyAction() {
  while (!BackKeyActions.empty()) {
    if (eng::Object* top = BackKeyActions.back().get()) return top;
    BackKeyActions.pop_back();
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

  eng::Object* button = CurrentBackKeyAction();
  const bool fieldOpen = stage.battleFieldOpen && stage.battleFieldOpen();
  if (button != nullptr && *enabled && !fieldOpen) {
    BackKeyActions.pop_back();
    world().input().tap(*button);
    return;
  }
  if (BackKeyCBAction) {
    // Taken first: the callback may register the next one.
    std::function<void()> callback = std::move(BackKeyCBAction);
    BackKeyCBAction = nullptr;
    callback();
  }
}
