/*
 * Counts holds on the back key: a ModalHold raises the live game manager's backKeyHolds on
 * creation and lowers it when destroyed or released.
 */
#include "game/ui/modal_hold.h"

#include "engine/core/cover.h"
#include "engine/core/object.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_access.h"

void ModalHold::On(eng::Object& popup) {
  if (popup.get<ModalHold>() == nullptr) popup.add<ModalHold>();
  eng::mark_popup(popup, true);
}

void ModalHold::Release(eng::Object& popup) {
  ModalHold* hold = popup.get<ModalHold>();
  if (hold == nullptr) return;
  hold->on_destroy();
  // Clearing the handle keeps the later real destruction from taking off a second hold.
  hold->m_game.reset();
}

void ModalHold::on_create() {
  GameManager* game = LiveGameManager();
  if (game == nullptr) return;
  m_game = HandleOf(*game);
  ++PartOf<GameManagerBackKeyPart>(*game).backKeyHolds;
}

void ModalHold::on_destroy() {
  if (auto* keys = PartOf<GameManagerBackKeyPart>(m_game); keys != nullptr && keys->backKeyHolds > 0)
    --keys->backKeyHolds;
}
