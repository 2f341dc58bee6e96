#include "engine/core/log.h"
#include "game/client/signin/local_signin_providers.h"
#include "game/client/signin/signin_providers.h"

// The providers' application ids and keys are settings of the build, passed as compile
// definitions; none is set by default.
#ifndef GC_FACEBOOK_APP_ID
#define GC_FACEBOOK_APP_ID ""
#endif
#ifndef GC_TWITTER_CONSUMER_KEY
#define GC_TWITTER_CONSUMER_KEY ""
#endif
#ifndef GC_TWITTER_CONSUMER_SECRET
#define GC_TWITTER_CONSUMER_SECRET ""
#endif
#ifndef GC_PLAY_GAMES_WEB_CLIENT_ID
#define GC_PLAY_GAMES_WEB_CLIENT_ID ""
#endif

namespace signin {

SignInConfig BuildConfig() {
  return {GC_FACEBOOK_APP_ID, GC_TWITTER_CONSUMER_KEY, GC_TWITTER_CONSUMER_SECRET, GC_PLAY_GAMES_WEB_CLIENT_ID};
}

namespace {

void FillDefaults(SignInServices& s) {
  const SignInConfig build = BuildConfig();
  if (s.config.facebookAppId.empty()) s.config.facebookAppId = build.facebookAppId;
  if (s.config.twitterConsumerKey.empty()) s.config.twitterConsumerKey = build.twitterConsumerKey;
  if (s.config.twitterConsumerSecret.empty()) s.config.twitterConsumerSecret = build.twitterConsumerSecret;
  if (s.config.playGamesWebClientId.empty()) s.config.playGamesWebClientId = build.playGamesWebClientId;
  if (!s.auth) s.auth = std::make_shared<LocalAuthProvider>();
  if (!s.playGames) s.playGames = std::make_shared<LocalPlayGamesProvider>();
  if (!s.facebook) s.facebook = std::make_shared<LocalFacebookProvider>();
  if (!s.twitter) s.twitter = std::make_shared<LocalTwitterProvider>();
  if (!s.analytics) s.analytics = std::make_shared<RecordingAnalytics>();
  // Hooks that the application installs at set-up (the device and the network manager);
  // without it, as in a test that needs none, they give nothing and say so.
  if (!s.deviceId) {
    s.deviceId = [] {
      eng::log_debug("sign-in: no device id source installed");
      return std::string();
    };
  }
  if (!s.sendServerLog) {
    s.sendServerLog = [](std::string_view) { eng::log_debug("sign-in: no server log installed; the line is dropped"); };
  }
  if (!s.sendLoginServer) {
    s.sendLoginServer = [](PACKETTYPE type, std::string_view) {
      eng::log_warning("sign-in: no login-server link installed; request {} is not sent", static_cast<int32_t>(type));
    };
  }
}

SignInServices& Stored() {
  static SignInServices services = [] {
    SignInServices s;
    FillDefaults(s);
    return s;
  }();
  return services;
}

}  // namespace

void SetServices(SignInServices services) {
  FillDefaults(services);
  Stored() = std::move(services);
}

SignInServices& Services() { return Stored(); }

}  // namespace signin
