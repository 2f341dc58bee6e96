#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/request_kinds.h"

// The sign-in services behind small interfaces of our own. The providers' kits cannot be
// reached here; local providers (local_signin_providers.h) stand in for them.
//
// Threads: the auth service's task completions (sign-in, link, dependency check) may run
// on any thread. The kits' result handlers (Play Games, Facebook, Twitter) run on the
// main thread, as the kits deliver them there.
namespace signin {

enum class CredentialKind : int32_t { PlayGames, Facebook, Twitter };

// A provider credential handed to the auth service. Token and secret are credentials:
// they never go into a log line or a setting.
struct Credential {
  CredentialKind kind = CredentialKind::PlayGames;
  std::string token;
  std::string secret;
};

// How an auth task ended. Cancelled wins over faulted.
struct AuthTaskResult {
  bool IsCanceled = false;
  bool IsFaulted = false;
  std::string userId;
};
using AuthTaskDone = std::function<void(const AuthTaskResult&)>;

// The auth service (credentials to a user id).
class AuthProvider {
 public:
  virtual ~AuthProvider() = default;
  // `done(available, appName)`, possibly on another thread.
  virtual void CheckAndFixDependencies(std::function<void(bool available, std::string appName)> done) = 0;
  virtual void SignInWithCredential(const Credential& credential, AuthTaskDone done) = 0;
  virtual void SignInAnonymously(AuthTaskDone done) = 0;
  // Links the current user with the credential.
  virtual void LinkWithCredential(const Credential& credential, AuthTaskDone done) = 0;
  virtual void SignOut() = 0;
};

struct PlayGamesConfig {
  bool requestServerAuthCode = false;
  bool forceRefresh = false;
  std::string webClientId;
};

// The Play Games platform as the device's social platform.
class PlayGamesProvider {
 public:
  virtual ~PlayGamesProvider() = default;
  virtual void Configure(const PlayGamesConfig& config) = 0;
  virtual void Activate() = 0;
  // The local user's authentication: (success, message) on the main thread.
  virtual void Authenticate(std::function<void(bool success, std::string message)> done) = 0;
  virtual std::string GetServerAuthCode() = 0;
  virtual void SignOut() = 0;
};

// The kit's login answer; `hasResult` false stands for no result at all.
struct FacebookLoginResult {
  bool hasResult = true;
  std::string error;
  bool cancelled = false;
  std::string rawResult;
};

class FacebookProvider {
 public:
  virtual ~FacebookProvider() = default;
  virtual bool IsInitialized() const = 0;
  // `onHideUnity(isGameShown)` runs when the kit's own screens cover or uncover the game.
  virtual void Init(const std::string& appId, std::function<void()> onInitComplete,
                    std::function<void(bool isGameShown)> onHideUnity) = 0;
  virtual void ActivateApp() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string CurrentAccessToken() const = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const FacebookLoginResult&)> done) = 0;
  virtual void LogOut() = 0;
};

struct TwitterSession {
  std::string userName;
  std::string token;
  std::string secret;
};

class TwitterProvider {
 public:
  virtual ~TwitterProvider() = default;
  virtual void Init(const std::string& consumerKey, const std::string& consumerSecret) = 0;
  virtual std::optional<TwitterSession> ActiveSession() const = 0;
  virtual void LogIn(std::function<void(const TwitterSession&)> success,
                     std::function<void(const std::string& error)> failure) = 0;
  virtual void LogOut() = 0;
};

// Usage reporting; event and parameter names are the game's own.
class AnalyticsProvider {
 public:
  virtual ~AnalyticsProvider() = default;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) = 0;
};

// Application ids and keys come from the build's configuration, never from source. The
// consumer secret is a credential: it never goes into a log line.
struct SignInConfig {
  std::string facebookAppId;
  std::string twitterConsumerKey;
  std::string twitterConsumerSecret;
  std::string playGamesWebClientId;
};

// The values the build was configured with (compile definitions GC_FACEBOOK_APP_ID,
// GC_TWITTER_CONSUMER_KEY, GC_TWITTER_CONSUMER_SECRET, GC_PLAY_GAMES_WEB_CLIENT_ID).
SignInConfig BuildConfig();

// What the adapters use. Every member is set; SetServices fills empty ones with the
// defaults (local providers, the build's ids and keys, and hooks that only write a debug
// line naming themselves).
struct SignInServices {
  std::shared_ptr<AuthProvider> auth;
  std::shared_ptr<PlayGamesProvider> playGames;
  std::shared_ptr<FacebookProvider> facebook;
  std::shared_ptr<TwitterProvider> twitter;
  std::shared_ptr<AnalyticsProvider> analytics;
  SignInConfig config;
  // The device's unique identifier.
  std::function<std::string()> deviceId;
  // A server log of kind "2" to the login server.
  std::function<void(std::string_view text)> sendServerLog;
  // A request to the login server.
  std::function<void(PACKETTYPE type, std::string_view data)> sendLoginServer;
};

// Replaces the services (main thread, while no sign-in runs); empty members get defaults.
void SetServices(SignInServices services);
SignInServices& Services();

}  // namespace signin
