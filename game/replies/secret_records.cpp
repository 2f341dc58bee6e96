#include "game/replies/secret_records.h"

#include "engine/core/log.h"
#include "game/net/game_manager.h"

namespace replies {

void StoreGuestId(std::string_view guestId) {
  eng::services::SecureStore* store = GamePlatform::secrets;
  if (store == nullptr) {
    eng::log_warning("reply record GameCenterLink: no secure store; the guest id is not kept");
    return;
  }
  if (!store->set("guest_id", guestId).ok()) {
    eng::log_warning("reply record GameCenterLink: the secure store refused the guest id");
  }
}

}  // namespace replies
