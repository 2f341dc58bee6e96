#pragma once

#include <string>
#include <string_view>

namespace eng::services {
class SecureStore;
}

// The guest credential, the id the login server gives a guest account ("guest_id"). It is
// a secret: it lives in the secure store only, never in the settings store nor in a log
// line. The title's guest-login reply, the sign-in flow, the account-link reply record and
// the account link read and write it here and nowhere else.
class GuestCredential {
 public:
  GuestCredential() = delete;

  // The platform layer sets the store; with none (a device without one) nothing is kept.
  static void SetStore(eng::services::SecureStore* store);

  // The stored id; the empty text when none is stored or no store is set. An id that an
  // older client left in the settings store is moved into the secure store first.
  static std::string Get();
  // Moves an id that an older client left in the settings store into the secure store.
  // The start-up calls it once the stores are set, whichever sign-in path runs after.
  static void MoveLegacyCopy();
  // Stores the id; false, with a log line that names no value, when it cannot be stored.
  static bool Set(std::string_view id);
};
