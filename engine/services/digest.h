#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/result.h"

namespace eng::services {

// The 128-bit content digest of a bundle: MD5 of the complete file bytes, written as
// 32 lowercase hex characters.
struct Digest {
  std::array<std::uint8_t, 16> bytes{};

  // Accepts exactly 32 hex digits of either case; anything else gives nullopt.
  static std::optional<Digest> parse(std::string_view hex);
  std::string hex() const;

  friend bool operator==(const Digest&, const Digest&) = default;
};

Digest digest_of(std::string_view bytes);
Result<Digest> digest_of_file(const std::filesystem::path& path);

}  // namespace eng::services
