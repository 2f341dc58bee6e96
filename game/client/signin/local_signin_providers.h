#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/client/signin/signin_providers.h"

// Local stand-ins for the sign-in services, for the driver and the tests. Each answers as
// configured; calls are recorded as short texts without tokens.
namespace signin {

// How a local auth task ends.
struct LocalOutcome {
  enum class Kind { Succeed, Cancel, Fail, CancelAndFault };
  Kind kind = Kind::Succeed;
  std::string userId = "local-user";
};

class LocalAuthProvider : public AuthProvider {
 public:
  enum class Delivery { Sync, Worker };

  ~LocalAuthProvider() override;  // joins the workers

  LocalOutcome outcome;
  Delivery delivery = Delivery::Sync;
  bool dependenciesAvailable = true;
  std::vector<std::string> calls;
  std::vector<Credential> credentials;  // as received, for checks

  // While held, worker completions wait until Release.
  void Hold();
  void Release();
  // Waits, at most `timeout`, until every worker started so far has delivered.
  bool WaitDelivered(std::chrono::milliseconds timeout);

  void CheckAndFixDependencies(std::function<void(bool, std::string)> done) override;
  void SignInWithCredential(const Credential& credential, AuthTaskDone done) override;
  void SignInAnonymously(AuthTaskDone done) override;
  void LinkWithCredential(const Credential& credential, AuthTaskDone done) override;
  void SignOut() override { calls.push_back("SignOut"); }

 private:
  void Deliver(std::function<void()> completion);
  AuthTaskResult Result() const;

  std::mutex mutex_;
  std::condition_variable cv_;
  bool held_ = false;
  int pending_ = 0;
  std::vector<std::thread> workers_;
};

class LocalPlayGamesProvider : public PlayGamesProvider {
 public:
  bool authSucceeds = true;
  std::string message = "ok";
  std::string serverAuthCode = "local-auth-code";
  PlayGamesConfig config;
  std::vector<std::string> calls;

  void Configure(const PlayGamesConfig& c) override;
  void Activate() override { calls.push_back("Activate"); }
  void Authenticate(std::function<void(bool, std::string)> done) override;
  std::string GetServerAuthCode() override { return serverAuthCode; }
  void SignOut() override { calls.push_back("SignOut"); }
};

class LocalFacebookProvider : public FacebookProvider {
 public:
  bool initialized = false;
  bool loggedIn = false;
  std::string accessToken = "local-facebook-token";
  FacebookLoginResult loginResult{true, "", false, "{\"access_token\":\"local\"}"};
  std::vector<std::string> calls;
  std::vector<std::string> permissions;
  std::function<void(bool)> onHideUnity;  // as the kit was given it

  bool IsInitialized() const override { return initialized; }
  void Init(const std::string& appId, std::function<void()> onInitComplete,
            std::function<void(bool)> hide) override;
  void ActivateApp() override { calls.push_back("ActivateApp"); }
  bool IsLoggedIn() const override { return loggedIn; }
  std::string CurrentAccessToken() const override { return accessToken; }
  void LogInWithReadPermissions(const std::vector<std::string>& perms,
                                std::function<void(const FacebookLoginResult&)> done) override;
  void LogOut() override;
};

class LocalTwitterProvider : public TwitterProvider {
 public:
  std::optional<TwitterSession> session;  // an active session, if any
  bool loginSucceeds = true;
  TwitterSession loginSession{"local", "local-twitter-token", "local-twitter-secret"};
  std::vector<std::string> calls;

  void Init(const std::string& consumerKey, const std::string& consumerSecret) override;
  std::optional<TwitterSession> ActiveSession() const override { return session; }
  void LogIn(std::function<void(const TwitterSession&)> success,
             std::function<void(const std::string&)> failure) override;
  void LogOut() override;
};

class RecordingAnalytics : public AnalyticsProvider {
 public:
  // "name" or "name param=value".
  std::vector<std::string> events;
  void LogEvent(std::string_view name) override { events.emplace_back(name); }
  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override;
};

}  // namespace signin
