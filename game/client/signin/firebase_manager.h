#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/handle.h"
#include "game/client/signin/firebase_auth_manager.h"
#include "game/client/singleton.h"

// Runs the auth service's dependency check at start and holds the `FirebaseAuthManager`.
class FirebaseManager : public Singleton<FirebaseManager> {
 public:
  enum class FirebaseState : int32_t { NotReady = 0, Ready = 1, UnSafe = 2 };

  eng::Handle<FirebaseAuthManager> firebaseAuth;

  // The component on the manager's own object, taken or added on first use.
  FirebaseAuthManager& FirebaseAuth();
  // The service's default app once the check has passed; empty before.
  std::string FirebaseAppInstance() const;
  FirebaseState FirebaseReady() const { return state_->ready.load(std::memory_order_acquire); }

  // Sets NotReady and starts the check; its answer may come on another thread. Nothing
  // waits on the outcome.
  void CheckFirebaseDependencies();

 private:
  // Shared with the check's completion, which may outlive this component.
  struct State {
    std::atomic<FirebaseState> ready{FirebaseState::NotReady};
    mutable std::mutex mutex;
    std::string app;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
