/*
 * Keeps the guest id in the secure store and clears out a plain copy left in the settings store.
 * Get, Set and MoveLegacyCopy share MoveOutOfSettings, so a move that failed is tried again by a
 * later call.
 */
#include "game/client/signin/guest_credential.h"

#include "engine/core/log.h"
#include "engine/services/secure_store.h"
#include "engine/services/settings_store.h"
#include "game/net/game_platform.h"

namespace {

constexpr std::string_view kKey = "guest_id";

// Returns the pointer itself by reference, so SetStore assigns through it. It is null until then
// and is not owned here.
eng::services::SecureStore*& Store() {
  static eng::services::SecureStore* store = nullptr;
  return store;
}

// Moves a plain copy out of the settings store; it is removed only once the secure store
// holds the id, so a failed move loses nothing.
void MoveOutOfSettings(eng::services::SecureStore& secrets) {
  eng::services::SettingsStore* settings = GamePlatform::settings;
  if (settings == nullptr || !settings->has(kKey)) return;
  // An id already in the secure store wins: the plain one is not copied over it, only removed
  // below.
  if (!secrets.get(kKey)) {
    if (auto stored = secrets.set(kKey, settings->get_text(kKey)); !stored.ok()) {
      eng::log_warning("GuestCredential: the guest id was not moved to the secure store: {}", stored.error().message);
      return;
    }
  }
  if (auto removed = settings->remove(kKey); !removed.ok()) {
    eng::log_warning("GuestCredential: the plain guest id was not removed: {}", removed.error().message);
  }
}

}  // namespace

void GuestCredential::SetStore(eng::services::SecureStore* store) { Store() = store; }

void GuestCredential::MoveLegacyCopy() {
  if (eng::services::SecureStore* secrets = Store()) MoveOutOfSettings(*secrets);
}

std::string GuestCredential::Get() {
  eng::services::SecureStore* secrets = Store();
  if (secrets == nullptr) return {};
  MoveOutOfSettings(*secrets);
  return secrets->get(kKey).value_or(std::string());
}

bool GuestCredential::Set(std::string_view id) {
  eng::services::SecureStore* secrets = Store();
  if (secrets == nullptr) {
    eng::log_warning("GuestCredential: no secure store; the guest id is not kept");
    return false;
  }
  if (auto stored = secrets->set(kKey, id); !stored.ok()) {
    eng::log_warning("GuestCredential: the guest id was not stored: {}", stored.error().message);
    return false;
  }
  // Runs after the new id is stored, so an old plain copy is just removed and cannot replace it.
  MoveOutOfSettings(*secrets);
  return true;
}
