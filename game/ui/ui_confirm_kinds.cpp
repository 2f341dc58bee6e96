// The confirmation kinds of the game's own questions (quitting, the don't-ask-again check, the game centre): the code of the kinds
// that compute something, then their rows in kind order.
#include <string>
#include <string_view>

#include "game/client/back_key_manager.h"
#include "game/net/game_manager_back_key_part.h"
#include "game/net/game_manager_fwd.h"
#include "game/ui/confirm_kind_rules.h"
#include "game/ui/modal_hold.h"
#include "game/ui/process_button_fwd.h"

namespace askcontent {

namespace {

// 39: while the quit question is open, the back key answers it No.
void QuitWithBackKey(Ask& a) {
  if (GameManagerBackKeyPart* game = LivePart<GameManagerBackKeyPart>()) game->EnableBackKey = true;
  ModalHold::Release(a.dialog());
  BackKeyManager::SetBackKeyAction(a.dialog().find("No"));
}

constexpr KindRule kKinds[] = {
    {.kind = Kind::exitgame, .title = "PB_TEXT_QUITGAME", .body = "PB_TEXT_WILLYOUQUITGAME", .own = QuitWithBackKey},
    {.kind = Kind::CheckNoToAsk, .title = "PB_TEXT_NOASK_TITLE", .body = "PB_TEXT_NOASK_DESC", .sound = true},
    {.kind = Kind::GameCenterLink, .title = "PB_TEXT_GAMECENTER_TITLE", .body = "PB_TEXT_GAMECENTER_DESC"},
};
static_assert(InKindOrder(kKinds));

}  // namespace

std::span<const KindRule> UiConfirmKinds() { return kKinds; }

}  // namespace askcontent
