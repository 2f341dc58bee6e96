#include "engine/services/services.h"

#include "engine/services/files.h"
#include "engine/services/sqlite_settings_store.h"

namespace eng::services {

Result<Services> open_device_services(const std::filesystem::path& root, CurlHttpOptions http) {
  AppFolders folders(root);
  auto data = folders.data_dir();
  if (!data) return data.error();
  auto cache = folders.cache_dir();
  if (!cache) return cache.error();
  auto settings = SqliteSettingsStore::open(data.value() / "settings.db");
  if (!settings) return settings.error();
  auto secrets = FileSecureStore::open(data.value() / "secrets");
  if (!secrets) return secrets.error();
  auto id = load_or_create_device_id(data.value());
  if (!id) return id.error();
  auto client = CurlHttpClient::create(std::move(http));
  if (!client) return client.error();

  Services s;
  s.data_dir = data.value();
  s.cache_dir = cache.value();
  s.settings = std::move(settings).value();
  s.secrets = std::move(secrets).value();
  s.http = std::move(client).value();
  s.bundles = std::make_unique<BundleCache>(s.cache_dir, *s.http);
  s.audio = std::make_unique<AudioSystem>();
  s.notifications = std::make_unique<RecordedNotifications>();
  s.device = std::make_unique<Device>(std::move(id).value());
  return s;
}

Services open_test_services(const std::filesystem::path& root, std::shared_ptr<HttpClient> http) {
  Services s;
  s.data_dir = root / "data";
  s.cache_dir = root / "cache";
  // A folder that cannot be made shows up as an error at its first use.
  (void)ensure_dir(s.data_dir);
  (void)ensure_dir(s.cache_dir);
  s.settings = std::make_unique<MemorySettingsStore>();
  s.secrets = std::make_unique<MemorySecureStore>();
  s.http = std::move(http);
  s.bundles = std::make_unique<BundleCache>(s.cache_dir, *s.http);
  s.audio = std::make_unique<AudioSystem>();
  s.notifications = std::make_unique<RecordedNotifications>();
  s.device = std::make_unique<Device>("00000000000000000000000000000001");
  return s;
}

}  // namespace eng::services
