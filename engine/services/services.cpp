#include "engine/services/services.h"

#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/local_store.h"
#include "engine/services/sqlite_settings_store.h"

namespace eng::services {

namespace {

namespace fs = std::filesystem;

// The first of "<file>.unusable", "<file>.unusable-2", ... that does not exist yet.
fs::path aside_path(const fs::path& file) {
  std::error_code ec;
  fs::path aside = file.string() + ".unusable";
  for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n) {
    aside = file.string() + ".unusable-" + std::to_string(n);
  }
  return aside;
}

// Opens a store of the data folder. A file the store refuses (damaged, not a file of this
// user, unreadable) is moved aside, with its companions (SQLite's "-wal", "-shm" and
// "-journal"), and a fresh store starts with defaults, so one bad file does not refuse
// every start until a person deletes it. Nothing is deleted: the moved file stays for a
// person to look at. When the file cannot be moved, the store's own error is returned.
template <class Open>
auto open_or_move_aside(const fs::path& file, Open open) -> decltype(open(file)) {
  auto opened = open(file);
  if (opened) return opened;
  const fs::path aside = aside_path(file);
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) return opened;
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    std::error_code moved;
    fs::rename(file.string() + companion, aside.string() + companion, moved);
  }
  log_warning("{}; moved aside to {}, starting with defaults", opened.error().message, aside.string());
  return open(file);
}

}  // namespace

Result<Services> open_device_services(const std::filesystem::path& root, CurlHttpOptions http) {
  AppFolders folders(root);
  auto data = folders.data_dir();
  if (!data) return data.error();
  auto cache = folders.cache_dir();
  if (!cache) return cache.error();
  auto settings = open_or_move_aside(data.value() / "settings.db",
                                     [](const fs::path& f) { return SqliteSettingsStore::open(f); });
  if (!settings) return settings.error();
  auto secrets = open_or_move_aside(data.value() / "secrets",
                                    [](const fs::path& f) { return FileSecureStore::open(f); });
  if (!secrets) return secrets.error();
  auto store = open_or_move_aside(data.value() / "store", [](const fs::path& f) { return FileSecureStore::open(f); });
  if (!store) return store.error();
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
  s.purchases = std::make_shared<LocalStore>(std::move(store).value());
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
  s.purchases = std::make_shared<LocalStore>(std::make_unique<MemorySecureStore>());
  return s;
}

}  // namespace eng::services
