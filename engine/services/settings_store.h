#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/result.h"

namespace eng::services {

// One stored value; a key holds one kind at a time.
using SettingValue = std::variant<std::int32_t, float, std::string>;

// The device's key-value settings store. A getter returns `fallback` when the key is
// missing or holds another kind. A setter that fails leaves the old value readable.
// Keys must be non-empty; floats must be finite.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const = 0;
  virtual float get_float(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string get_text(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual bool has(std::string_view key) const = 0;

  virtual Status set_int(std::string_view key, std::int32_t value) = 0;
  virtual Status set_float(std::string_view key, float value) = 0;
  virtual Status set_text(std::string_view key, std::string_view value) = 0;
  virtual Status remove(std::string_view key) = 0;
  virtual Status remove_all() = 0;
  // Makes every earlier write durable. The SQLite store commits each write at once to its
  // write-ahead log; this syncs the log and folds it back into the file.
  virtual Status save() = 0;
};

// Checks shared by every store: non-empty key, finite float.
Status check_setting(std::string_view key, const SettingValue& value);

// Settings held in memory only; for tests and for a device without storage.
class MemorySettingsStore : public SettingsStore {
 public:
  std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const override;
  float get_float(std::string_view key, float fallback = 0.0f) const override;
  std::string get_text(std::string_view key, std::string_view fallback = {}) const override;
  bool has(std::string_view key) const override;

  Status set_int(std::string_view key, std::int32_t value) override;
  Status set_float(std::string_view key, float value) override;
  Status set_text(std::string_view key, std::string_view value) override;
  Status remove(std::string_view key) override;
  Status remove_all() override;
  Status save() override;

  const std::map<std::string, SettingValue, std::less<>>& values() const { return m_values; }

 protected:
  // Hooks for a persistent store: called before the map changes; an error stops it.
  virtual Status persist(std::string_view key, const SettingValue& value);
  virtual Status persist_remove(std::string_view key);
  virtual Status persist_remove_all();
  void load_value(std::string key, SettingValue value);

 private:
  Status set(std::string_view key, SettingValue value);

  std::map<std::string, SettingValue, std::less<>> m_values;
};

}  // namespace eng::services
