/*
 * Turns raw asset bytes into the engine's asset structs, checking only what the struct's fields
 * depend on. Pictures and sounds keep their encoded bytes, and just the header values are read out
 * of them. Text and JSON inputs lose a leading byte-order mark first. Failures go through one
 * helper that puts the asset's name into a Corrupt error.
 */
#include "engine/services/assets.h"

#include <algorithm>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

namespace eng::services {

namespace {

// Does no bounds check, so the caller must make sure that at + 3 is inside b. The step through
// unsigned char keeps a byte of 0x80 or more from sign-extending into the higher bits.
std::uint32_t be32(std::string_view b, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::uint32_t le32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24);
}

Error corrupt(const std::string& name, const std::string& why) {
  return make_error(ErrorKind::Corrupt, "asset " + name + ": " + why);
}

bool has_bom(std::string_view b) {
  return b.size() >= 3 && b[0] == '\xEF' && b[1] == '\xBB' && b[2] == '\xBF';
}

void strip_bom(std::string& bytes) {
  if (has_bom(bytes)) bytes.erase(0, 3);
}

}  // namespace

bool Atlas::has_sprite(std::string_view sprite) const {
  return std::find(sprites.begin(), sprites.end(), sprite) != sprites.end();
}

Result<Texture> decode_texture(std::string name, std::string bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // Signature, then the first chunk, which must be a whole IHDR: length, type, width,
  // height, five more bytes and the CRC.
  if (bytes.size() < 33 || std::string_view(bytes).substr(0, 8) != kSignature) {
    return corrupt(name, "not a PNG picture");
  }
  // The header chunk begins after the 8 signature bytes: length at 8, type at 12, width at 16,
  // height at 20. The CRC is not checked.
  if (std::string_view(bytes).substr(12, 4) != "IHDR" || be32(bytes, 8) != 13) {
    return corrupt(name, "PNG without a header chunk");
  }
  const std::uint32_t w = be32(bytes, 16);
  const std::uint32_t h = be32(bytes, 20);
  if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) {
    return corrupt(name, "PNG with an invalid size");
  }
  return Texture{std::move(name), w, h, std::move(bytes)};
}

Result<AudioClip> decode_audio_clip(std::string name, std::string bytes) {
  std::string_view b(bytes);
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
    // Anything but RIFF/WAVE is accepted as it is, with length 0 for unknown, rather than refused.
    return AudioClip{std::move(name), std::move(bytes), 0};
  }
  std::uint32_t byte_rate = 0;
  std::optional<std::uint64_t> data_size;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string_view id = b.substr(at, 4);
    // Held in 64 bits so that adding the pad byte below cannot wrap at 0xFFFFFFFF.
    const std::uint64_t size = le32(b, at + 4);
    const std::size_t body = at + 8;
    const std::uint64_t left = b.size() - body;
    if (id == "fmt ") {
      if (size < 16 || left < 16) return corrupt(name, "WAV format chunk too short");
      byte_rate = le32(b, body + 8);
    } else if (id == "data") {
      // A streamed or cut file may claim more than it holds; count what is there.
      data_size = std::min(size, left);
      // The walk ends here, so a format chunk placed after the data is not seen and the file
      // counts as corrupt.
      break;
    }
    // Chunks are padded to an even size: one of 5 bytes moves on by 6. Capping at what is left
    // keeps at within b, so the subtraction for left cannot underflow.
    at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), left));
  }
  if (byte_rate == 0 || !data_size) return corrupt(name, "WAV without format or data");
  // For example, 88200 bytes at 176400 bytes per second give 500000 us. The size is below 2^32, so
  // the product fits in 64 bits.
  const auto length = static_cast<std::int64_t>(*data_size * 1'000'000u / byte_rate);
  return AudioClip{std::move(name), std::move(bytes), length};
}

TextAsset decode_text(std::string name, std::string bytes) {
  strip_bom(bytes);
  return TextAsset{std::move(name), std::move(bytes)};
}

UiTemplate decode_ui_template(std::string name, std::string bytes) {
  strip_bom(bytes);
  return UiTemplate{std::move(name), std::move(bytes)};
}

Result<Atlas> decode_atlas(std::string name, std::string_view bytes) {
  if (has_bom(bytes)) bytes.remove_prefix(3);
  // The false turns parse exceptions off; bad input comes back as a discarded value.
  const auto doc = nlohmann::json::parse(bytes, nullptr, false);
  if (doc.is_discarded()) return corrupt(name, "atlas is not JSON");
  if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    return corrupt(name, "atlas without a \"sprites\" array");
  }
  Atlas atlas{std::move(name), {}};
  std::set<std::string, std::less<>> seen;
  for (const auto& s : doc["sprites"]) {
    if (!s.is_string() || s.get_ref<const std::string&>().empty()) {
      return corrupt(atlas.name, "atlas sprite name is not a non-empty text");
    }
    const auto& sprite = s.get_ref<const std::string&>();
    // The set only detects repeats; the vector keeps the names in file order.
    if (!seen.insert(sprite).second) return corrupt(atlas.name, "sprite " + sprite + " twice");
    atlas.sprites.push_back(sprite);
  }
  return atlas;
}

}  // namespace eng::services
