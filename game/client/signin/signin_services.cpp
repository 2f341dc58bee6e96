#include "engine/core/log.h"
#include "game/client/signin/local_signin_providers.h"
#include "game/client/signin/signin_providers.h"

namespace signin {

namespace {

void FillDefaults(SignInServices& s) {
  if (!s.auth) s.auth = std::make_shared<LocalAuthProvider>();
  if (!s.playGames) s.playGames = std::make_shared<LocalPlayGamesProvider>();
  if (!s.facebook) s.facebook = std::make_shared<LocalFacebookProvider>();
  if (!s.twitter) s.twitter = std::make_shared<LocalTwitterProvider>();
  if (!s.analytics) s.analytics = std::make_shared<RecordingAnalytics>();
  // Hooks into subsystems that are wired in by the application; until then each names itself.
  if (!s.deviceId) {
    s.deviceId = [] {
      eng::log_debug("seam: Device::device_id");
      return std::string();
    };
  }
  if (!s.getSetting) {
    s.getSetting = [](std::string_view, std::string_view fallback) {
      eng::log_debug("seam: SettingsStore::get_text");
      return std::string(fallback);
    };
  }
  if (!s.sendServerLog) s.sendServerLog = [](std::string_view) { eng::log_debug("seam: NetworkManager::SendServerlog"); };
  if (!s.sendLoginServer) {
    s.sendLoginServer = [](PACKETTYPE, std::string_view) {
      eng::log_debug("seam: NetworkManager::SendPacketLoginServer");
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
