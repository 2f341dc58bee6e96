/*
 * Keeps the UI root registered from creation to destruction and, at start, switches screen sleep
 * off if a setter is installed.
 */
#include "game/client/ui_manager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/client/stage_instance.h"

void UIManager::on_create() {
  ClaimStageInstance(instance, *this);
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
  ReleaseStageInstance(instance, *this);
}
