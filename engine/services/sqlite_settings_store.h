#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng::services {

// Settings on a SQLite file in write-ahead-log mode. Every write is its own committed
// transaction through a prepared statement with bound parameters, so a process killed
// at any point keeps every write that returned. Values are read once at open and
// served from memory.
class SqliteSettingsStore final : public MemorySettingsStore {
 public:
  // Opens or creates the file. A file that is not a settings database is reported and
  // left untouched.
  [[nodiscard]] static Result<std::unique_ptr<SqliteSettingsStore>> open(
      const std::filesystem::path& file);

  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  Status save() override;

 private:
  SqliteSettingsStore() = default;
  Status init(const std::filesystem::path& file);
  Status load();
  Status run(sqlite3_stmt* stmt, std::string_view what);
  Error db_error(std::string_view what) const;

  Status persist(std::string_view key, const SettingValue& value) override;
  Status persist_remove(std::string_view key) override;
  Status persist_remove_all() override;

  sqlite3* m_db = nullptr;
  sqlite3_stmt* m_upsert = nullptr;
  sqlite3_stmt* m_delete = nullptr;
  sqlite3_stmt* m_delete_all = nullptr;
};

}  // namespace eng::services
