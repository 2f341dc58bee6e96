#include "game/ui/modal_hold.h"

#include "engine/core/object.h"
#include "game/net/game_manager.h"

void ModalHold::On(eng::Object& popup) {
  if (popup.get<ModalHold>() == nullptr) popup.add<ModalHold>();
}

void ModalHold::Release(eng::Object& popup) {
  ModalHold* hold = popup.get<ModalHold>();
  if (hold == nullptr) return;
  hold->on_destroy();
  hold->m_game.reset();
}

void ModalHold::on_create() {
  GameManager* game = GameManager::instance.get();
  if (game == nullptr) return;
  m_game = game;
  ++game->backKeyHolds;
}

void ModalHold::on_destroy() {
  if (GameManager* game = m_game.get(); game != nullptr && game->backKeyHolds > 0) --game->backKeyHolds;
}
