#pragma once

#include <string_view>

namespace replies {

// Keeps the guest credential that a reply sends (kind 255) in the secure store under
// "guest_id". It never reaches the settings store or a log line; without a secure store
// (or when the store refuses it) a warning says so, without the value.
void StoreGuestId(std::string_view guestId);

}  // namespace replies
