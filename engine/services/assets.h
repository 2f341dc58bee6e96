#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/result.h"

namespace eng::services {

// A PNG picture: its bytes and the size from its header.
struct Texture {
  std::string name;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::string bytes;
};

// A sound. length_us is the duration read from a WAV header; 0 when the format does
// not say (any non-WAV file).
struct AudioClip {
  std::string name;
  std::string bytes;
  std::int64_t length_us = 0;
};

struct TextAsset {
  std::string name;
  std::string text;  // UTF-8, without a leading byte-order mark
};

// The JSON text of a UI template; the UI layer parses it.
struct UiTemplate {
  std::string name;
  std::string json;
};

// A sprite atlas: {"sprites": ["name", ...]}, names non-empty and unique.
struct Atlas {
  std::string name;
  std::vector<std::string> sprites;
  bool has_sprite(std::string_view sprite) const;
};

// Decoders of asset bytes; each gives a Corrupt error that names the asset on bad
// input and never throws.
Result<Texture> decode_texture(std::string name, std::string bytes);
Result<AudioClip> decode_audio_clip(std::string name, std::string bytes);
TextAsset decode_text(std::string name, std::string bytes);
UiTemplate decode_ui_template(std::string name, std::string bytes);
Result<Atlas> decode_atlas(std::string name, std::string_view bytes);

}  // namespace eng::services
