#include "game/ui/process_button.h"

#include "engine/core/world.h"
#include "engine/ui/handlers.h"
#include "game/client/back_key_manager.h"
#include "game/client/stage_instance.h"

void ProcessButton::bind_handlers(eng::ui::Handlers<ProcessButton>& table) {
  ProcessButtonCorePart::BindHandlers(table);
  ProcessButtonLobbyPart::BindHandlers(table);
  ProcessButtonShopPart::BindHandlers(table);
  ProcessButtonEventsPart::BindHandlers(table);
  ProcessButtonWorldmapPart::BindHandlers(table);
  ProcessButtonGuildPart::BindHandlers(table);
  ProcessButtonPvpPart::BindHandlers(table);
}

void ProcessButton::on_create() {
  if (!ClaimStageInstance(instance, *this)) return;
  BackKeyManager::Stage().offauto = [] {
    if (ProcessButton* ui = instance.get()) ui->offauto();
  };
  const eng::Micros now = world().wall_clock().now_unix();
  rankingEventTimeCheck = now;
  dategogotime = now;
}

void ProcessButton::on_start() {
  if (instance.get() != this) return;
  StartUpWiring();
}

void ProcessButton::on_update() {
  if (instance.get() != this) return;
  ShowQueuedMessageBox();
  UpdateFrame();
}

void ProcessButton::on_destroy() {
  if (instance.get() != nullptr) return;  // a refused second controller
  ReleaseStageInstance(instance, *this);
  BackKeyManager::Stage().offauto = BackKeyManager::GameStage{}.offauto;
}
