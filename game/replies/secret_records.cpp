/*
 * Passes a guest id on to GuestCredential and turns a refused write into a warning that leaves the
 * value out.
 */
#include "game/replies/secret_records.h"

#include "engine/core/log.h"
#include "game/client/signin/guest_credential.h"

namespace replies {

void StoreGuestId(std::string_view guestId) {
  if (!GuestCredential::Set(guestId)) eng::log_warning("reply record GameCenterLink: the guest id is not kept");
}

}  // namespace replies
