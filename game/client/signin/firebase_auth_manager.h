#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/client/signin/gpgs_manager.h"
#include "game/client/signin/signin_providers.h"

// One sign-in or account link at a time. The result may arrive on a worker thread; it is
// handed to the caller's callback on the main thread from a routine polled once a frame.
// A component on the object of `FirebaseManager`.
class FirebaseAuthManager : public eng::Behaviour {
 public:
  enum class SignInMethod : int32_t { None = 0, Anonymous = 1, GooglePlayService = 2, Facebook = 3, Twitter = 4 };
  enum class ZorlLoginResult : int32_t { Success = 0, Canceled = 1, Failed = 2 };

  // The user id is set only with Success. Runs on the main thread, at most once per operation.
  using FirebaseAuthLoginResultDelegate =
      std::function<void(ZorlLoginResult loginResult, std::optional<std::string> firebaseUserId)>;

  // The result slot. A completion on any thread publishes result and user id first and
  // the arrival flag last (release); the main thread reads the flag first (acquire).
  // A completion of an operation that a newer one replaced is dropped.
  class ResultSlot {
   public:
    // A new operation: its ticket. Main thread.
    std::uint64_t Begin();
    // Any thread.
    void Publish(std::uint64_t ticket, ZorlLoginResult result, std::string userId);
    void ClearArrival() { arrived_.store(false, std::memory_order_release); }
    bool Arrived() const { return arrived_.load(std::memory_order_acquire); }
    // Read after Arrived().
    ZorlLoginResult Result() const;
    std::string UserId() const;

   private:
    mutable std::mutex mutex_;
    std::uint64_t ticket_ = 0;
    ZorlLoginResult result_ = ZorlLoginResult::Failed;
    std::string userId_;
    std::atomic<bool> arrived_{false};
  };

  // The names sent in server logs and analytics, spelled as the enumerators.
  static std::string_view ToString(SignInMethod method);
  static std::string_view ToString(ZorlLoginResult result);

  SignInMethod currentSignMethod = SignInMethod::None;
  GPGSManager::AuthCallbackState playServiceAuthCallbackDone = GPGSManager::AuthCallbackState::None;

  SignInMethod CurrentSignMethod() const { return currentSignMethod; }
  // The slot's fields: the arrival flag, the arrived result and user id.
  bool isFirebaseAuthComing() const { return slot_->Arrived(); }
  ZorlLoginResult firebaseAuthResult() const { return slot_->Result(); }
  std::string firebaseUserId() const { return slot_->UserId(); }

  void SignInWithGoogle(FirebaseAuthLoginResultDelegate callback);
  void SignInWithFacebook(FirebaseAuthLoginResultDelegate callback);
  void SignInWithTwitter(FirebaseAuthLoginResultDelegate callback);
  void SignInAnonymously(FirebaseAuthLoginResultDelegate callback);
  void LinkWithGoogle(FirebaseAuthLoginResultDelegate callback);
  void LinkWithFacebook(FirebaseAuthLoginResultDelegate callback);
  void LinkWithTwitter(FirebaseAuthLoginResultDelegate callback);
  // Signs out of the auth service, then of the provider of `currentSignMethod`.
  void SignOut();

 private:
  // A completion handler for the running operation's sign-in or link task; it only
  // writes the slot, so it may run on any thread.
  signin::AuthTaskDone FillSlot() const;
  void SendServerLog(std::string_view text) const;

  static void StartAuthTask(const signin::Credential& credential, bool link, signin::AuthTaskDone done);
  // The provider kits' result handlers: the next step, or a failure into the slot.
  std::function<void(ZorlLoginResult)> FacebookStep(bool link) const;
  std::function<void(const std::optional<signin::TwitterSession>&, bool)> TwitterStep(bool link) const;

  // `report`: analytics and the server log of a failed result (sign-ins, not links).
  eng::Routine WaitForResult(FirebaseAuthLoginResultDelegate callback, bool report);
  eng::Routine WaitForAuthCode(bool link);
  eng::Routine WaitForFirebaseAuthResult(FirebaseAuthLoginResultDelegate callback);
  eng::Routine WaitForFirebaseAuthLinkResult(FirebaseAuthLoginResultDelegate callback);
  eng::Routine WaitForGoogleAuthCode();
  eng::Routine WaitForGoogleAuthCodeForLink();
  void OnSignAuthWithGoogleCallback(bool success, const std::string& message);

  // Stops the waits of an operation still running (its callback is then never called)
  // and opens a new ticket on the slot.
  void BeginOperation(SignInMethod method);
  void StartWait(eng::Routine routine);

  std::shared_ptr<ResultSlot> slot_ = std::make_shared<ResultSlot>();
  std::uint64_t ticket_ = 0;
  std::vector<eng::RoutineRef> waits_;
};
