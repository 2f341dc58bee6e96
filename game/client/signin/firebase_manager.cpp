/*
 * Finds or creates the FirebaseAuthManager on its own object and tracks the auth service's
 * dependency check, whose answer goes into a state block shared with the completion.
 */
#include "game/client/signin/firebase_manager.h"

#include "engine/core/object.h"

FirebaseAuthManager& FirebaseManager::FirebaseAuth() {
  if (FirebaseAuthManager* auth = firebaseAuth.get()) return *auth;
  FirebaseAuthManager* auth = object().get<FirebaseAuthManager>();
  if (auth == nullptr) auth = &object().add<FirebaseAuthManager>();
  firebaseAuth = auth;
  return *auth;
}

std::string FirebaseManager::FirebaseAppInstance() const {
  std::lock_guard lock(state_->mutex);
  return state_->app;
}

void FirebaseManager::CheckFirebaseDependencies() {
  state_->ready.store(FirebaseState::NotReady, std::memory_order_release);
  std::shared_ptr<State> state = state_;
  signin::Services().auth->CheckAndFixDependencies([state](bool available, std::string appName) {
    if (!available) {
      state->ready.store(FirebaseState::UnSafe, std::memory_order_release);
      return;
    }
    {
      std::lock_guard lock(state->mutex);
      state->app = std::move(appName);
    }
    // Stored after the app name, so a caller that reads Ready through the acquire load also finds
    // the name set.
    state->ready.store(FirebaseState::Ready, std::memory_order_release);
  });
}
