#include "game/client/ui_manager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

void UIManager::on_create() {
  if (instance.get() != nullptr) {
    object().destroy();
    return;
  }
  instance = this;
}

void UIManager::on_start() {
  // The screen never dims while the game runs.
  if (setScreenSleep) {
    setScreenSleep(false);
  } else {
    eng::log_debug("UIManager::on_start: no device service to switch screen sleep off");
  }
}

void UIManager::on_destroy() {
  // By now this component reads as dead, so compare the handle's key, not its target.
  const auto self = handle();
  if (instance.slot() == self.slot() && instance.generation() == self.generation())
    instance.reset();
}
