/*
 * Holds settings in a typed map and lets a derived class mirror them to storage. The typed setters
 * all go through set(), which checks the value, calls the persist hook and only then changes the
 * map. Getters read the map alone, so a derived store must fill it through load_value() before
 * use.
 */
#include "engine/services/settings_store.h"

#include <cmath>

namespace eng::services {

Status check_setting(std::string_view key, const SettingValue& value) {
  if (key.empty()) return make_error(ErrorKind::InvalidArgument, "empty settings key");
  // Bounded so that lengths always fit the storage library's int sizes.
  constexpr std::size_t kMaxBytes = 16u << 20;
  const auto* text = std::get_if<std::string>(&value);
  if (key.size() > kMaxBytes || (text && text->size() > kMaxBytes)) {
    return make_error(ErrorKind::InvalidArgument, "settings key or text longer than 16 MiB");
  }
  // NaN and both infinities are refused.
  if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
    return make_error(ErrorKind::InvalidArgument,
                      "settings key " + std::string(key) + ": float is not finite");
  }
  return {};
}

namespace {

template <class T, class Map>
const T* find_as(const Map& values, std::string_view key) {
  auto it = values.find(key);
  // Null stands for both a missing key and a value of another kind: a key holding the float 0.5
  // makes get_int() return its fallback.
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

std::int32_t MemorySettingsStore::get_int(std::string_view key, std::int32_t fallback) const {
  const auto* v = find_as<std::int32_t>(m_values, key);
  return v ? *v : fallback;
}

float MemorySettingsStore::get_float(std::string_view key, float fallback) const {
  const auto* v = find_as<float>(m_values, key);
  return v ? *v : fallback;
}

std::string MemorySettingsStore::get_text(std::string_view key, std::string_view fallback) const {
  const auto* v = find_as<std::string>(m_values, key);
  return v ? *v : std::string(fallback);
}

bool MemorySettingsStore::has(std::string_view key) const { return m_values.contains(key); }

Status MemorySettingsStore::set(std::string_view key, SettingValue value) {
  if (Status st = check_setting(key, value); !st) return st;
  // The hook must come before the map change; if it fails, readers still see the old value.
  if (Status st = persist(key, value); !st) return st;
  auto it = m_values.find(key);
  if (it == m_values.end()) {
    m_values.emplace(std::string(key), std::move(value));
  } else {
    // Assigning the variant may also change the kind, so set_text() on an int key replaces the
    // int.
    it->second = std::move(value);
  }
  return {};
}

Status MemorySettingsStore::set_int(std::string_view key, std::int32_t value) {
  return set(key, value);
}
Status MemorySettingsStore::set_float(std::string_view key, float value) {
  return set(key, value);
}
Status MemorySettingsStore::set_text(std::string_view key, std::string_view value) {
  // The variant holds a std::string, so the view is copied into one here.
  return set(key, std::string(value));
}

Status MemorySettingsStore::remove(std::string_view key) {
  if (key.empty()) return make_error(ErrorKind::InvalidArgument, "empty settings key");
  auto it = m_values.find(key);
  // An absent key counts as removed, and the hook is not called.
  if (it == m_values.end()) return {};
  if (Status st = persist_remove(key); !st) return st;
  m_values.erase(it);
  return {};
}

Status MemorySettingsStore::remove_all() {
  if (Status st = persist_remove_all(); !st) return st;
  m_values.clear();
  return {};
}

Status MemorySettingsStore::save() { return {}; }

// The default hooks succeed without doing anything, which leaves the map as the only storage.
Status MemorySettingsStore::persist(std::string_view, const SettingValue&) { return {}; }
Status MemorySettingsStore::persist_remove(std::string_view) { return {}; }
Status MemorySettingsStore::persist_remove_all() { return {}; }

// Skips both check_setting() and the persist hook, as it is meant for values coming from storage;
// a repeated key keeps the last value.
void MemorySettingsStore::load_value(std::string key, SettingValue value) {
  m_values.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace eng::services
