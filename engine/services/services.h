#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/audio.h"
#include "engine/services/bundle_cache.h"
#include "engine/services/curl_http.h"
#include "engine/services/device.h"
#include "engine/services/notifications.h"
#include "engine/services/purchase_service.h"
#include "engine/services/result.h"
#include "engine/services/secure_store.h"
#include "engine/services/settings_store.h"

namespace eng::services {

// Every platform service of one run. Members are declared in dependency order, so
// the bundle cache goes before the HTTP client it uses.
struct Services {
  std::filesystem::path data_dir;
  std::filesystem::path cache_dir;
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<SecureStore> secrets;
  std::shared_ptr<HttpClient> http;
  std::unique_ptr<BundleCache> bundles;
  std::unique_ptr<AudioSystem> audio;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Device> device;
  // The app store; here always the local store (local_store.h).
  std::shared_ptr<PurchaseService> purchases;
};

// The device's services under `root` (see choose_root): settings in
// "<data>/settings.db", secrets in "<data>/secrets", the device id in
// "<data>/device_id", the local store's signing key and pending purchases in
// "<data>/store", bundles under "<cache>/bundles", HTTP over libcurl. A settings or
// secrets file that cannot be opened is moved aside ("<file>.unusable") with a log line,
// and that store starts empty.
[[nodiscard]] Result<Services> open_device_services(const std::filesystem::path& root,
                                                    CurlHttpOptions http = {});

// For tests: settings and secrets in memory, the given transport (usually a
// ScriptedHttpClient the test keeps), folders and bundles under `root`, and a fixed
// device id.
Services open_test_services(const std::filesystem::path& root, std::shared_ptr<HttpClient> http);

}  // namespace eng::services
