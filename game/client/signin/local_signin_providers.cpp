/*
 * Answers the sign-in calls locally with outcomes set in advance, and records the calls. The auth
 * provider reads its outcome when a call is made and passes it to Deliver, which runs the
 * completion within the call or on a worker thread that Hold can keep back. The Play Games,
 * Facebook and Twitter providers answer before their calls return.
 */
#include "game/client/signin/local_signin_providers.h"

#include <utility>

namespace signin {

namespace {

const char* KindName(CredentialKind kind) {
  switch (kind) {
    case CredentialKind::PlayGames: return "PlayGames";
    case CredentialKind::Facebook: return "Facebook";
    case CredentialKind::Twitter: return "Twitter";
  }
  return "?";
}

}  // namespace

LocalAuthProvider::~LocalAuthProvider() {
  // Must precede the joins: a worker still held would wait for ever, and so would join.
  Release();
  for (std::thread& t : workers_) t.join();
}

void LocalAuthProvider::Hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void LocalAuthProvider::Release() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
  }
  cv_.notify_all();
}

bool LocalAuthProvider::WaitDelivered(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // True once the counted completions have returned, false if the timeout passes first. A Sync
  // delivery is not counted, since it is over when its call returns.
  return cv_.wait_for(lock, timeout, [this] { return pending_ == 0; });
}

AuthTaskResult LocalAuthProvider::Result() const {
  AuthTaskResult r;
  switch (outcome.kind) {
    case LocalOutcome::Kind::Succeed: r.userId = outcome.userId; break;
    case LocalOutcome::Kind::Cancel: r.IsCanceled = true; break;
    case LocalOutcome::Kind::Fail: r.IsFaulted = true; break;
    // Sets both flags at once; the handler from FillSlot tests the cancel first and publishes
    // Canceled.
    case LocalOutcome::Kind::CancelAndFault:
      r.IsCanceled = true;
      r.IsFaulted = true;
      break;
  }
  return r;
}

void LocalAuthProvider::Deliver(std::function<void()> completion) {
  if (delivery == Delivery::Sync) {
    completion();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    // Counted before the thread exists, so WaitDelivered cannot see zero between the call and the
    // worker's start.
    ++pending_;
  }
  workers_.emplace_back([this, completion = std::move(completion)] {
    {
      std::unique_lock lock(mutex_);
      cv_.wait(lock, [this] { return !held_; });
    }
    // Runs with mutex_ free, so the completion can itself call Hold or Release without a deadlock.
    completion();
    {
      std::lock_guard lock(mutex_);
      --pending_;
    }
    cv_.notify_all();
  });
}

void LocalAuthProvider::CheckAndFixDependencies(std::function<void(bool, std::string)> done) {
  calls.push_back("CheckAndFixDependencies");
  const bool available = dependenciesAvailable;
  Deliver([done = std::move(done), available] { done(available, available ? "[DEFAULT]" : ""); });
}

void LocalAuthProvider::SignInWithCredential(const Credential& credential, AuthTaskDone done) {
  calls.push_back(std::string("SignInWithCredential ") + KindName(credential.kind));
  credentials.push_back(credential);
  // Result() is evaluated now, so changing outcome while the worker is held does not alter this
  // answer.
  Deliver([done = std::move(done), r = Result()] { done(r); });
}

void LocalAuthProvider::SignInAnonymously(AuthTaskDone done) {
  calls.push_back("SignInAnonymously");
  Deliver([done = std::move(done), r = Result()] { done(r); });
}

void LocalAuthProvider::LinkWithCredential(const Credential& credential, AuthTaskDone done) {
  calls.push_back(std::string("LinkWithCredential ") + KindName(credential.kind));
  credentials.push_back(credential);
  Deliver([done = std::move(done), r = Result()] { done(r); });
}

void LocalPlayGamesProvider::Configure(const PlayGamesConfig& c) {
  config = c;
  calls.push_back("Configure");
}

void LocalPlayGamesProvider::Authenticate(std::function<void(bool, std::string)> done) {
  calls.push_back("Authenticate");
  done(authSucceeds, message);
}

void LocalFacebookProvider::Init(const std::string& /*appId*/, std::function<void()> onInitComplete,
                                 std::function<void(bool)> hide) {
  calls.push_back("Init");
  onHideUnity = std::move(hide);
  // Set before onInitComplete runs, since InitFacebookApp's handler activates the app only if the
  // kit reports itself initialised.
  initialized = true;
  if (onInitComplete) onInitComplete();
}

void LocalFacebookProvider::LogInWithReadPermissions(const std::vector<std::string>& perms,
                                                     std::function<void(const FacebookLoginResult&)> done) {
  calls.push_back("LogIn");
  permissions = perms;
  // The same four conditions under which LoginFacebook reports Success from a kit login; a failed
  // or canceled one leaves loggedIn as it was.
  const bool ok = loginResult.hasResult && loginResult.error.empty() && !loginResult.cancelled &&
                  !loginResult.rawResult.empty();
  if (ok) loggedIn = true;
  done(loginResult);
}

void LocalFacebookProvider::LogOut() {
  calls.push_back("LogOut");
  loggedIn = false;
}

void LocalTwitterProvider::Init(const std::string& /*consumerKey*/, const std::string& /*consumerSecret*/) {
  calls.push_back("Init");
}

void LocalTwitterProvider::LogIn(std::function<void(const TwitterSession&)> success,
                                 std::function<void(const std::string&)> failure) {
  calls.push_back("LogIn");
  if (loginSucceeds) {
    // Stored before the handler runs, so the handler already finds the session in place.
    session = loginSession;
    success(loginSession);
  } else {
    failure("login failed");
  }
}

void LocalTwitterProvider::LogOut() {
  calls.push_back("LogOut");
  session.reset();
}

void RecordingAnalytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  // LogEvent("Login", "LoginType", "Facebook") is kept as "Login LoginType=Facebook".
  events.push_back(std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
}

}  // namespace signin
