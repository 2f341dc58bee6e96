/*
 * Signs a player in or links a provider account, and hands the outcome to the caller's callback.
 * An operation calls BeginOperation, starts its waits and only then asks the provider; the answer
 * becomes a credential, StartAuthTask passes that to the auth service, and FillSlot's handler
 * writes the outcome into the slot. WaitForResult polls the slot once a frame. The ticket ties a
 * completion to the operation that started it, and slot_ is shared so that completions can outlive
 * the manager.
 */
#include "game/client/signin/firebase_auth_manager.h"

#include <fmt/format.h>

#include "game/client/signin/facebook_auth_manager.h"
#include "game/client/signin/twitter_manager.h"

using signin::Services;

namespace {

constexpr std::string_view kStandardLoginEvent = "login";
// Differs from kStandardLoginEvent only in case, yet the two are separate events: "login" marks
// the start of a sign-in, "Login" carries provider messages and outcomes.
constexpr std::string_view kLoginEvent = "Login";

}  // namespace

// ---- result slot ----

std::uint64_t FirebaseAuthManager::ResultSlot::Begin() {
  std::lock_guard lock(mutex_);
  return ++ticket_;
}

void FirebaseAuthManager::ResultSlot::Publish(std::uint64_t ticket, ZorlLoginResult result, std::string userId) {
  {
    std::lock_guard lock(mutex_);
    // Once operation 2 has replaced operation 1, ticket_ is 2, so a late answer carrying ticket 1
    // returns here and leaves the result and user id as they are.
    if (ticket != ticket_) return;
    result_ = result;
    userId_ = std::move(userId);
  }
  arrived_.store(true, std::memory_order_release);
}

FirebaseAuthManager::ZorlLoginResult FirebaseAuthManager::ResultSlot::Result() const {
  std::lock_guard lock(mutex_);
  return result_;
}

std::string FirebaseAuthManager::ResultSlot::UserId() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, because a worker may replace the string as soon as the lock is released.
  return userId_;
}

// ---- names ----

std::string_view FirebaseAuthManager::ToString(SignInMethod method) {
  switch (method) {
    case SignInMethod::None: return "None";
    case SignInMethod::Anonymous: return "Anonymous";
    case SignInMethod::GooglePlayService: return "GooglePlayService";
    case SignInMethod::Facebook: return "Facebook";
    case SignInMethod::Twitter: return "Twitter";
  }
  // Reached only by a value outside the enumerators. The names become part of analytics parameters
  // such as "LoginResult_Twitter", so changing one changes what is reported.
  return "";
}

std::string_view FirebaseAuthManager::ToString(ZorlLoginResult result) {
  switch (result) {
    case ZorlLoginResult::Success: return "Success";
    case ZorlLoginResult::Canceled: return "Canceled";
    case ZorlLoginResult::Failed: return "Failed";
  }
  return "";
}

// ---- shared steps ----

void FirebaseAuthManager::BeginOperation(SignInMethod method) {
  for (const eng::RoutineRef& wait : waits_) stop_routine(wait);
  waits_.clear();
  currentSignMethod = method;
  ticket_ = slot_->Begin();
}

void FirebaseAuthManager::StartWait(eng::Routine routine) { waits_.push_back(start_routine(std::move(routine))); }

// The handler copies the slot pointer and the ticket instead of capturing this, so it touches no
// manager field when it runs on a worker. Cancel is tested first: a task flagged both canceled and
// faulted is published as Canceled.
signin::AuthTaskDone FirebaseAuthManager::FillSlot() const {
  return [slot = slot_, ticket = ticket_](const signin::AuthTaskResult& task) {
    if (task.IsCanceled) {
      slot->Publish(ticket, ZorlLoginResult::Canceled, {});
    } else if (task.IsFaulted) {
      slot->Publish(ticket, ZorlLoginResult::Failed, {});
    } else {
      slot->Publish(ticket, ZorlLoginResult::Success, task.userId);
    }
  };
}

void FirebaseAuthManager::SendServerLog(std::string_view text) const {
  // The text goes in as an argument, so braces in a provider's message are printed rather than
  // parsed as format fields.
  Services().sendServerLog(fmt::format("UUID:{}  {}", Services().deviceId(), text));
}

// Static, so that the Facebook and Twitter steps can call it without holding the manager.
void FirebaseAuthManager::StartAuthTask(const signin::Credential& credential, bool link,
                                        signin::AuthTaskDone done) {
  if (link) {
    Services().auth->LinkWithCredential(credential, std::move(done));
  } else {
    Services().auth->SignInWithCredential(credential, std::move(done));
  }
}

eng::Routine FirebaseAuthManager::WaitForResult(FirebaseAuthLoginResultDelegate callback, bool report) {
  slot_->ClearArrival();
  while (!slot_->Arrived()) co_await eng::next_frame();
  const ZorlLoginResult result = slot_->Result();
  // Read before the callback, which may start another operation.
  const std::string_view method = ToString(currentSignMethod);
  if (callback) {
    if (result == ZorlLoginResult::Success) {
      callback(result, slot_->UserId());
    } else {
      callback(result, std::nullopt);
    }
  }
  if (!report) co_return;
  signin::AnalyticsProvider& analytics = *Services().analytics;
  // A canceled Twitter sign-in logs LoginResult_Twitter=Canceled and LoginType=Twitter, then sends
  // the server "FirebaseAuthManager LoginResult Twitter Canceled". A success sends no server line
  // here.
  analytics.LogEvent(kLoginEvent, fmt::format("LoginResult_{}", method), ToString(result));
  analytics.LogEvent(kLoginEvent, "LoginType", method);
  if (result != ZorlLoginResult::Success) {
    SendServerLog(fmt::format("FirebaseAuthManager LoginResult {} {}", method, ToString(result)));
  }
}

eng::Routine FirebaseAuthManager::WaitForFirebaseAuthResult(FirebaseAuthLoginResultDelegate callback) {
  return WaitForResult(std::move(callback), true);
}

eng::Routine FirebaseAuthManager::WaitForFirebaseAuthLinkResult(FirebaseAuthLoginResultDelegate callback) {
  return WaitForResult(std::move(callback), false);
}

std::function<void(FirebaseAuthManager::ZorlLoginResult)> FirebaseAuthManager::FacebookStep(bool link) const {
  // The ticket and the completion are fixed when the step is built. A failed or canceled kit login
  // goes straight to the slot, without a call to the auth service.
  return [slot = slot_, ticket = ticket_, done = FillSlot(), link](ZorlLoginResult result) {
    if (result != ZorlLoginResult::Success) {
      slot->Publish(ticket, result, {});
      return;
    }
    StartAuthTask({signin::CredentialKind::Facebook, Services().facebook->CurrentAccessToken(), {}}, link, done);
  };
}

std::function<void(const std::optional<signin::TwitterSession>&, bool)> FirebaseAuthManager::TwitterStep(bool link) const {
  return [slot = slot_, ticket = ticket_, done = FillSlot(), link](
             const std::optional<signin::TwitterSession>& session, bool isSuccess) {
    // Both are needed: a success flag without a session has no token to build a credential from.
    // This handler gets no cancel flag, so whatever is not a success ends as Failed.
    if (!isSuccess || !session) {
      slot->Publish(ticket, ZorlLoginResult::Failed, {});
      return;
    }
    StartAuthTask({signin::CredentialKind::Twitter, session->token, session->secret}, link, done);
  };
}

// ---- Google ----

void FirebaseAuthManager::OnSignAuthWithGoogleCallback(bool success, const std::string& message) {
  if (!success) {
    playServiceAuthCallbackDone = GPGSManager::AuthCallbackState::Fail;
    Services().analytics->LogEvent(kLoginEvent, "googleplay_login_fail_message", message);
    SendServerLog(fmt::format("FirebaseAuthManager GoogleLoginFail Message:{}", message));
    return;
  }
  Services().analytics->LogEvent(kLoginEvent, "googleplay_login_success_message", message);
  playServiceAuthCallbackDone = GPGSManager::AuthCallbackState::Success;
}

// Bridges the Play Games answer to the auth service. ticket_ can be read after the suspension,
// since BeginOperation stops this routine before it changes the ticket.
eng::Routine FirebaseAuthManager::WaitForAuthCode(bool link) {
  while (playServiceAuthCallbackDone == GPGSManager::AuthCallbackState::None) co_await eng::next_frame();
  if (playServiceAuthCallbackDone == GPGSManager::AuthCallbackState::Fail) {
    slot_->Publish(ticket_, ZorlLoginResult::Failed, {});
    co_return;
  }
  StartAuthTask({signin::CredentialKind::PlayGames, Services().playGames->GetServerAuthCode(), {}}, link, FillSlot());
}

eng::Routine FirebaseAuthManager::WaitForGoogleAuthCode() { return WaitForAuthCode(false); }

eng::Routine FirebaseAuthManager::WaitForGoogleAuthCodeForLink() { return WaitForAuthCode(true); }

void FirebaseAuthManager::SignInWithGoogle(FirebaseAuthLoginResultDelegate callback) {
  Services().analytics->LogEvent(kStandardLoginEvent);
  BeginOperation(SignInMethod::GooglePlayService);
  // Reset before Authenticate, which may answer within the call as LocalPlayGamesProvider does. A
  // later reset would erase that answer, and the code wait would poll for ever.
  playServiceAuthCallbackDone = GPGSManager::AuthCallbackState::None;
  StartWait(WaitForGoogleAuthCode());
  StartWait(WaitForFirebaseAuthResult(std::move(callback)));
  eng::Handle<eng::Component> self(this);
  Services().playGames->Authenticate([self](bool success, std::string message) {
    if (auto* manager = dynamic_cast<FirebaseAuthManager*>(self.get())) {
      manager->OnSignAuthWithGoogleCallback(success, message);
    }
  });
  SendServerLog("FirebaseAuthManager SignInWithGoogle");
}

void FirebaseAuthManager::LinkWithGoogle(FirebaseAuthLoginResultDelegate callback) {
  BeginOperation(SignInMethod::GooglePlayService);
  playServiceAuthCallbackDone = GPGSManager::AuthCallbackState::None;
  StartWait(WaitForGoogleAuthCodeForLink());
  StartWait(WaitForFirebaseAuthLinkResult(std::move(callback)));
  eng::Handle<eng::Component> self(this);
  // Does not go through OnSignAuthWithGoogleCallback: a link logs only a failure message, under a
  // parameter name of its own, and sends no server line.
  Services().playGames->Authenticate([self](bool success, std::string message) {
    auto* manager = dynamic_cast<FirebaseAuthManager*>(self.get());
    if (manager == nullptr) return;
    if (!success) {
      manager->playServiceAuthCallbackDone = GPGSManager::AuthCallbackState::Fail;
      Services().analytics->LogEvent(kLoginEvent, "google_login_fail_message", message);
      return;
    }
    manager->playServiceAuthCallbackDone = GPGSManager::AuthCallbackState::Success;
  });
}

// ---- Facebook ----

void FirebaseAuthManager::SignInWithFacebook(FirebaseAuthLoginResultDelegate callback) {
  Services().analytics->LogEvent(kStandardLoginEvent);
  BeginOperation(SignInMethod::Facebook);
  StartWait(WaitForFirebaseAuthResult(std::move(callback)));
  FacebookAuthManager::Instance().LoginFacebook(FacebookStep(false));
  SendServerLog("FirebaseAuthManager SignInWithFacebook");
}

void FirebaseAuthManager::LinkWithFacebook(FirebaseAuthLoginResultDelegate callback) {
  BeginOperation(SignInMethod::Facebook);
  // The wait starts first: it clears the arrival flag, which a kit that answers at once
  // would already have set.
  StartWait(WaitForFirebaseAuthLinkResult(std::move(callback)));
  FacebookAuthManager::Instance().LoginFacebook(FacebookStep(true));
}

// ---- Twitter ----

void FirebaseAuthManager::SignInWithTwitter(FirebaseAuthLoginResultDelegate callback) {
  Services().analytics->LogEvent(kStandardLoginEvent);
  BeginOperation(SignInMethod::Twitter);
  StartWait(WaitForFirebaseAuthResult(std::move(callback)));
  TwitterManager::Instance().Login(TwitterStep(false));
  SendServerLog("FirebaseAuthManager SignInWithTwitter");
}

void FirebaseAuthManager::LinkWithTwitter(FirebaseAuthLoginResultDelegate callback) {
  BeginOperation(SignInMethod::Twitter);
  StartWait(WaitForFirebaseAuthLinkResult(std::move(callback)));
  TwitterManager::Instance().Login(TwitterStep(true));
}

// ---- anonymous, sign-out ----

void FirebaseAuthManager::SignInAnonymously(FirebaseAuthLoginResultDelegate callback) {
  Services().analytics->LogEvent(kStandardLoginEvent);
  BeginOperation(SignInMethod::Anonymous);
  StartWait(WaitForFirebaseAuthResult(std::move(callback)));
  // No provider step lies between: the service's completion fills the slot, possibly within this
  // call or from a worker. The wait started above has already cleared the flag, so neither answer
  // is lost.
  Services().auth->SignInAnonymously(FillSlot());
}

void FirebaseAuthManager::SignOut() {
  Services().auth->SignOut();
  // currentSignMethod is set when an operation begins, links included, so after linking Facebook
  // to an anonymous account this logs out of Facebook too.
  switch (currentSignMethod) {
    case SignInMethod::GooglePlayService: Services().playGames->SignOut(); break;
    case SignInMethod::Facebook: FacebookAuthManager::Instance().Logout(); break;
    case SignInMethod::Twitter: TwitterManager::Instance().Logout(); break;
    case SignInMethod::None:
    case SignInMethod::Anonymous: break;
  }
}
