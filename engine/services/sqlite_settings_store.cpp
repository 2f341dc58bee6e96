#include "engine/services/sqlite_settings_store.h"

#include <sqlite3.h>

#include <limits>

namespace eng::services {

Result<std::unique_ptr<SqliteSettingsStore>> SqliteSettingsStore::open(
    const std::filesystem::path& file) {
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore());
  if (Status st = store->init(file); !st) return st.error();
  return store;
}

SqliteSettingsStore::~SqliteSettingsStore() {
  sqlite3_finalize(m_upsert);
  sqlite3_finalize(m_delete);
  sqlite3_finalize(m_delete_all);
  sqlite3_close(m_db);
}

Error SqliteSettingsStore::db_error(std::string_view what) const {
  const char* msg = m_db ? sqlite3_errmsg(m_db) : "out of memory";
  const int code = m_db ? sqlite3_errcode(m_db) : SQLITE_NOMEM;
  const ErrorKind kind =
      (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) ? ErrorKind::Corrupt : ErrorKind::Io;
  return make_error(kind, "settings store: " + std::string(what) + ": " + msg);
}

Status SqliteSettingsStore::init(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    return db_error("cannot open " + file.string());
  }
  sqlite3_busy_timeout(m_db, 2000);
  // The journal mode query is the first read of the file, so a file that is not a
  // database fails here, before anything is written to it. Only a new file is written by
  // these statements, and without syncs: a power cut then leaves at worst a damaged empty
  // file, which the services move aside. In WAL mode NORMAL syncs only at checkpoints: a
  // crash of the process loses nothing, a power cut at worst the writes since the last
  // checkpoint (save() makes one), and the file stays whole either way.
  const char* setup =
      "PRAGMA synchronous=OFF;"
      "PRAGMA journal_mode=WAL;"
      "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value)"
      " WITHOUT ROWID;"
      "PRAGMA synchronous=NORMAL;";
  if (sqlite3_exec(m_db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return db_error("cannot prepare " + file.string());
  }
  auto prepare = [&](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v2(m_db, sql, -1, out, nullptr) == SQLITE_OK;
  };
  if (!prepare("INSERT INTO settings(key, value) VALUES(?1, ?2)"
               " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
               &m_upsert) ||
      !prepare("DELETE FROM settings WHERE key = ?1", &m_delete) ||
      !prepare("DELETE FROM settings", &m_delete_all)) {
    return db_error("cannot prepare statements");
  }
  return load();
}

Status SqliteSettingsStore::load() {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(m_db, "SELECT key, value FROM settings", -1, &stmt, nullptr) !=
      SQLITE_OK) {
    return db_error("cannot read");
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    switch (sqlite3_column_type(stmt, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
        // Only this store writes the file; a value out of range is damage and skipped.
        if (v >= std::numeric_limits<std::int32_t>::min() &&
            v <= std::numeric_limits<std::int32_t>::max()) {
          load_value(std::move(key), static_cast<std::int32_t>(v));
        }
        break;
      }
      case SQLITE_FLOAT:
        load_value(std::move(key), static_cast<float>(sqlite3_column_double(stmt, 1)));
        break;
      case SQLITE_TEXT: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        load_value(std::move(key),
                   std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1))));
        break;
      }
      default:
        break;
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return db_error("cannot read");
  return {};
}

Status SqliteSettingsStore::run(sqlite3_stmt* stmt, std::string_view what) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc != SQLITE_DONE) return db_error(what);
  return {};
}

// Each statement runs in autocommit mode: it is one transaction, committed to the log
// before the call returns; the log is synced at checkpoints.
Status SqliteSettingsStore::persist(std::string_view key, const SettingValue& value) {
  sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int64(m_upsert, 2, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(m_upsert, 2, static_cast<double>(*f));
  } else {
    const auto& t = std::get<std::string>(value);
    sqlite3_bind_text(m_upsert, 2, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
  }
  return run(m_upsert, "cannot write " + std::string(key));
}

Status SqliteSettingsStore::persist_remove(std::string_view key) {
  sqlite3_bind_text(m_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  return run(m_delete, "cannot delete " + std::string(key));
}

Status SqliteSettingsStore::persist_remove_all() { return run(m_delete_all, "cannot delete all"); }

Status SqliteSettingsStore::save() {
  if (sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) !=
      SQLITE_OK) {
    return db_error("cannot checkpoint");
  }
  return {};
}

}  // namespace eng::services
