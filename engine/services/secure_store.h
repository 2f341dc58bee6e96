#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/result.h"

namespace eng::services {

// Secrets (the auth key, the guest credential), apart from the settings store.
// Nothing here logs, and no error message carries a value.
class SecureStore {
 public:
  virtual ~SecureStore() = default;
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  virtual Status set(std::string_view key, std::string_view value) = 0;
  virtual Status remove(std::string_view key) = 0;
};

class MemorySecureStore final : public SecureStore {
 public:
  std::optional<std::string> get(std::string_view key) const override;
  Status set(std::string_view key, std::string_view value) override;
  Status remove(std::string_view key) override;

 private:
  std::map<std::string, std::string, std::less<>> m_values;
};

// A file only its owner can read or write (mode 0600), rewritten whole and atomically
// on each change. A file with wider permissions is narrowed to 0600 when opened; a
// link, another owner's file or an unreadable file is refused and left untouched.
class FileSecureStore final : public SecureStore {
 public:
  [[nodiscard]] static Result<std::unique_ptr<FileSecureStore>> open(std::filesystem::path file);

  std::optional<std::string> get(std::string_view key) const override;
  Status set(std::string_view key, std::string_view value) override;
  Status remove(std::string_view key) override;

 private:
  explicit FileSecureStore(std::filesystem::path file) : m_file(std::move(file)) {}
  Status write(const std::map<std::string, std::string, std::less<>>& values) const;

  std::filesystem::path m_file;
  std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace eng::services
