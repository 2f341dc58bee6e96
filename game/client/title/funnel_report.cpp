/*
 * Sends a step to the login server and marks it as sent in a settings counter. An absent counter
 * reads as 0, so the step goes out and 4 is stored; the next call reads 4 and returns. The store
 * follows the send, and its failure is only logged.
 */
#include "game/client/title/funnel_report.h"

#include "engine/core/log.h"
#include "game/net/game_platform.h"
#include "game/net/network_manager.h"

namespace funnel {

std::string DeviceId() {
  const eng::services::Device* device = NetworkManager::GetLink().device;
  return device != nullptr ? device->device_id() : std::string();
}

void Report(std::string_view counterKey, std::string_view step) {
  eng::services::SettingsStore* settings = GamePlatform::settings;
  if (settings == nullptr) {
    eng::log_warning("funnel report {} skipped: no settings store", counterKey);
    return;
  }
  if (settings->get_int(counterKey, 0) > 3) return;
  NetworkManager::instance().SendServerlog("2", "UUID:" + DeviceId() + "  " + std::string(step));
  if (auto stored = settings->set_int(counterKey, 4); !stored.ok()) {
    eng::log_warning("funnel counter {} not stored: {}", counterKey, stored.error().message);
  }
}

}  // namespace funnel
